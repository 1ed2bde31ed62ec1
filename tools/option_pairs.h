// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tools {

// The command line of a developer tool that takes only "--name value" pairs. Each name is bound
// to the variable its value sets: a text, or a whole non-negative number that must fit it.
class OptionPairs {
 public:
  OptionPairs& Text(std::string_view name, std::string& text) {
    setters_.push_back({name, [&text](std::string_view value) {
                          text = value;
                          return true;
                        }});
    return *this;
  }

  template <class Number>
  OptionPairs& Whole(std::string_view name, Number& number) {
    setters_.push_back({name, [&number](std::string_view value) {
                          Number parsed{};
                          const char* const last = value.data() + value.size();
                          const auto [end, error] = std::from_chars(value.data(), last, parsed);
                          if (error != std::errc() || end != last) return false;
                          if constexpr (std::is_signed_v<Number>) {
                            if (parsed < 0) return false;
                          }
                          number = parsed;
                          return true;
                        }});
    return *this;
  }

  // Sets the bound variables from argv; false on an unknown name, a name without a value or a
  // value its variable cannot take.
  bool Read(int argc, char** argv) const {
    if (argc % 2 == 0) return false;
    for (int i = 1; i < argc; i += 2) {
      const Setter* setter = Find(argv[i]);
      if (!setter || !setter->set(argv[i + 1])) return false;
    }
    return true;
  }

 private:
  struct Setter {
    std::string_view name;
    std::function<bool(std::string_view)> set;
  };

  const Setter* Find(std::string_view name) const {
    for (const Setter& setter : setters_) {
      if (setter.name == name) return &setter;
    }
    return nullptr;
  }

  std::vector<Setter> setters_;
};

}  // namespace tools
