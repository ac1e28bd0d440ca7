#pragma once

#include <optional>
#include <string>

#include "data/access/CFBaseParaRotinas.h"
#include "data/records/empresa/CFDadosInicializacaoIn.h"
#include "data/records/empresa/CFDadosInicializacaoOut.h"
#include "data/records/empresa/CFDadosUsuario.h"
#include "data/records/empresa/CFDadosUsuarioPermissao.h"
#include "programs/zqecf/LinhaComando.h"

// The program's work for one company and one logged-in user, on a connection through the host.
class CSessaoZQECF : public CCFBaseParaRotinas {
public:
    CCFDadosUsuario usuario;
    CCFDadosUsuarioPermissao direitos;
    CCFDadosInicializacaoOut empresa;  // what the ERP tells of the company when the session starts
    std::string acesso;                // the access value that the program was started with (flag C)
};

// The steps of the start-up, each of which tells the user what went wrong. They give the exit code with which the
// program ends, or nothing to go on.

// Whether ZQECF_ROOT names an installation; if not, the user is told which folder it names and why that is none.
bool VerificaPastaInstalacao();
// The signed file that identifies the program; a failure is only a warning.
void GravaIdentificacao();
// The company, chosen or from the command line, and the login, which no flag gets round.
std::optional<int> Entra(const LinhaComando& linha, CSessaoZQECF& sessao);
// Data files in an older layout are converted once the user agrees; newer ones end the program.
std::optional<int> VerificaVersaoDados(CSessaoZQECF& sessao);
// Tells the ERP that the program has opened the company, and reads the user's rights.
std::optional<int> IniciaSessao(CSessaoZQECF& sessao);
