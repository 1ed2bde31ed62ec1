// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the Vulkan loader, for SDL 2.26's Wayland driver alone. That driver makes every
// window it creates an EGL window, which loads EGL, Mesa's software rasteriser and LLVM (about
// 50 MiB) into a program that draws into shared-memory buffers of its own, unless the window is
// created for Vulkan. A window created so asks only that the loader offer the two surface
// extensions a Wayland window needs; this library offers them and nothing else: no instance, no
// device, no drawing. SdlWindow loads it for SDL before it creates the window.
#include <cstdint>
#include <cstring>

namespace {

// The loader's types, as its ABI has them on this platform.
using VkResult = std::int32_t;
constexpr VkResult kVkSuccess = 0;
constexpr VkResult kVkIncomplete = 5;
constexpr std::size_t kMaxExtensionName = 256;
struct VkExtensionProperties {
  char extensionName[kMaxExtensionName];
  std::uint32_t specVersion;
};
using VoidFunction = void (*)();

constexpr const char* kOffered[] = {"VK_KHR_surface", "VK_KHR_wayland_surface"};
constexpr std::uint32_t kOfferedCount = sizeof kOffered / sizeof *kOffered;

VkResult EnumerateInstanceExtensionProperties(const char* layer, std::uint32_t* count,
                                              VkExtensionProperties* properties) {
  if (layer) {
    *count = 0;
    return kVkSuccess;
  }
  if (!properties) {
    *count = kOfferedCount;
    return kVkSuccess;
  }
  const std::uint32_t written = *count < kOfferedCount ? *count : kOfferedCount;
  for (std::uint32_t i = 0; i < written; ++i) {
    std::memset(&properties[i], 0, sizeof properties[i]);
    std::strncpy(properties[i].extensionName, kOffered[i], kMaxExtensionName - 1);
    properties[i].specVersion = 1;
  }
  *count = written;
  return written < kOfferedCount ? kVkIncomplete : kVkSuccess;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) VoidFunction vkGetInstanceProcAddr(
    void* instance, const char* name) {
  if (instance || !name || std::strcmp(name, "vkEnumerateInstanceExtensionProperties") != 0)
    return nullptr;
  return reinterpret_cast<VoidFunction>(&EnumerateInstanceExtensionProperties);
}
