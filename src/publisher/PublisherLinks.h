#pragma once
#include <string>

/// Opens the publisher's web pages.
class PublisherLinks {
 public:
  /// Logs "Open URL <url>" and asks the platform to open it. Only http and https addresses are opened;
  /// anything else is refused with an error line, since the address comes from a settings file.
  static bool Open(const std::string& url);
  /// Whether the address may be opened.
  static bool IsWebAddress(const std::string& url);
};
