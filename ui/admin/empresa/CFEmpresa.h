#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CCFDadosUsuario;

// The way into a company for a desktop program: each call shows its dialogs for as long as it runs and keeps nothing.
// All three return true when a company is open and a user of it has logged in. For the user-interface thread only.
class CCFEmpresa {
public:
    virtual ~CCFEmpresa() = default;

    // The company is chosen from a list, then the login. On failure the company is empty and the user 0.
    bool GetEmpresa(std::string* empresa, uint32_t* usuario);
    // The same, also giving the logged-in user, which is left as it was on failure.
    bool GetEmpresaEx(std::string* empresa, uint32_t* usuario, CCFDadosUsuario* dados);
    // Only the login, for a company already known. On failure the user is 0; `dados`, when given, gets the user.
    bool GetUsuario(std::string_view empresa, uint32_t* usuario, CCFDadosUsuario* dados = nullptr);
};
