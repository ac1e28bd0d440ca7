#pragma once

#include <string>

// How tests and the demo set up the simulated signing library. Both throw on failure.
namespace sim::signer {

// Puts PXSELO in the current installation.
void Install();

// Makes a new key and a self-signed certificate: "<stem>.pfx" holds both under the password, "<stem>.pem" the
// certificate alone.
void MakeCertificate(const std::string& stem, const std::string& holder, const std::string& password);

}  // namespace sim::signer
