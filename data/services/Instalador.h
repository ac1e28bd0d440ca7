#pragma once

#include <string>
#include <string_view>
#include <vector>

// What an installer does, in the root that ZQECF_ROOT names. Each only adds what is missing, so that running them again
// completes an installation and changes nothing in it. They throw platform::FileError.

// The folders and the machine's settings, the message files, "ZQECF.ini", the accreditation file and the EAD key.
// `programaHost` is the PXHOST that clients will start.
void InstalaSistema(std::string_view pastaRecursos, std::string_view programaHost);

// Gives each serial port that has no name yet the lowest free "COMn".
void RegistraPortasSeriais(const std::vector<std::string>& dispositivos);

// The company's folder, its master file with the default settings and its version file. Throws std::invalid_argument
// unless the name is 1 to 23 letters, digits, '-' or '_'.
void InstalaEmpresa(std::string_view empresa);
void VerificaNomeEmpresa(std::string_view empresa);
