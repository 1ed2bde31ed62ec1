// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <libintl.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// The texts game/ makes for a player, the reasons a record cannot be read, are English in the
// sources and read from the catalogue "kandrix" in the language the program's texts are in (ui/
// chooses it before it asks for a record: ui/catalogue.h). A program that chooses none, under
// the C locale, gets them as written.
inline const char* GameText(const char* text) { return dgettext("kandrix", text); }

// The pattern with {1}, {2} … replaced by the values in their order, so that a translation
// puts the values where its language does.
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> values);
std::string Filled(std::string_view pattern, std::span<const std::string> values);
