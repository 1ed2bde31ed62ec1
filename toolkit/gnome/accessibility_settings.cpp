// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/gnome/accessibility_settings.h"

#include <gio/gio.h>

namespace toolkit {

namespace {

// A boolean of the desktop's settings, false where its schema or key is not installed: asking
// GSettings for those directly would end the program.
bool ReadSwitch(const char* schemaId, const char* key) {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  if (!source) return false;
  GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
  if (!schema) return false;
  bool on = false;
  if (g_settings_schema_has_key(schema, key)) {
    GSettingsSchemaKey* schemaKey = g_settings_schema_get_key(schema, key);
    const bool isBoolean = g_variant_type_equal(g_settings_schema_key_get_value_type(schemaKey),
                                                G_VARIANT_TYPE_BOOLEAN);
    g_settings_schema_key_unref(schemaKey);
    if (isBoolean) {
      GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
      on = g_settings_get_boolean(settings, key);
      g_object_unref(settings);
    }
  }
  g_settings_schema_unref(schema);
  return on;
}

}  // namespace

AccessibilitySettings ReadAccessibilitySettings() {
  return {
      .screenReader = ReadSwitch("org.gnome.desktop.a11y.applications", "screen-reader-enabled"),
      .highContrast = ReadSwitch("org.gnome.desktop.a11y.interface", "high-contrast"),
  };
}

}  // namespace toolkit
