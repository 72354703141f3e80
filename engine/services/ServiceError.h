#pragma once
#include <stdexcept>
#include <string>
#include <utility>

/// A failure reported by an outside service, with the kind of failure as the service names it,
/// so that the game can log both ("Kind: message").
class ServiceError : public std::runtime_error {
 public:
  ServiceError(std::string type, const std::string& message) : std::runtime_error(message), type_(std::move(type)) {}
  /// The kind of failure, such as "ArgumentException".
  const std::string& type() const { return type_; }

 private:
  std::string type_;
};
