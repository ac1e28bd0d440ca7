#pragma once

#include <cstdint>

#include "data/access/CFBaseParaRotinas.h"

class CCFAcessoECF;
class CCFDadosControleEmissorECF;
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
    // The till's own access to its printer, opened.
    virtual CCFAcessoECF& GetAcessoECF() = 0;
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

    // The closing of the day: the Z reduction, its daily summary, the day's registers file, and summer time set if it
    // began (never left here). False, with the reason in the printer access's last error, when the reduction was
    // refused or failed, or when its summary or the clock could not follow it; the reduction that the printer made
    // stays made, whatever comes after it.
    bool EfetuaFechamentoDia();

    // The registers file of the day that the printer closed last, with that printer's movement only, shown to the user
    // by its path. The prices and the stock go into the first file of a calendar day only: a day left open and closed
    // the morning after has them, and the closing of that same day's own movement has not. A file that could not be
    // made is told to no one (the reduction is done, and the fiscal menu makes the file again), and answers false.
    bool GerarArquivoRegistrosPAF();

private:
    // Whether no other Z reduction of the printer was completed on the day that `ultimo`, the one just made, was.
    bool EhPrimeiraReducaoZDoDia(const CCFDadosControleEmissorECF& ultimo);
};
