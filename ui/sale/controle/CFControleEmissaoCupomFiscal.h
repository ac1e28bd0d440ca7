#pragma once

#include <cstdint>

#include "data/access/CFBaseParaRotinas.h"

class CCFDadosEmissorECF;
class CCFTrataDadosCupomFiscal;

// What the sale runs next, once the dialog in front of it closes.
enum class CFAtividadeEmissaoCupomFiscal : int32_t { Nenhuma = 0 };

// The sale controller, as the screens that it opens see it: the printer that the till is connected to, the sale rules,
// the connection to the till's local base (GetConexoes) and the change of operator. It is started for the company, the
// logged-in user and the session.
class CCFControleEmissaoCupomFiscal : public CCFBaseParaRotinas {
public:
    virtual const CCFDadosEmissorECF& GetDadosEmissorECF() const = 0;
    // On this controller's connection.
    virtual CCFTrataDadosCupomFiscal& GetTrataDadosCupomFiscal() = 0;
    // Who sells now: the logged-in user until the operator is changed.
    virtual uint32_t GetOperador() const = 0;
    // Changes the operator of the sale session. False, with the reason in the connection's last error, when the
    // operator was not changed.
    virtual bool EfetuaTrocaOperador() = 0;
    virtual void SetProximaAtividade(CFAtividadeEmissaoCupomFiscal atividade) = 0;

    // Whether the operator may work in the branch of the printer; when not, the user-per-branch dialog lets the user
    // refresh the users or change the operator, and the answer is whether that dialog ended with OK.
    bool VerificaPermissaoUsuarioFilial();
};
