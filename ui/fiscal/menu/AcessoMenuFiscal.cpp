/*
 * Holds the steps that the fiscal menu's commands share: opening the printer, preparing the object
 * that makes its files, checking an interval and running one generation. InstanciaAcessoECF comes
 * first, and CriaControleArquivosECF builds on the access it returns, over the same connection.
 * That shared connection is why GeraArquivoMenuFiscal can find the reason of a failure through the
 * access object. Failures to start an object go to ErroFatal; other failures end in a warning.
 */
#include "ui/fiscal/menu/AcessoMenuFiscal.h"

#include "data/access/CFBufferDados.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/devices/ecf/CFControleArquivosECF.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/dialogo/CriticaCampos.h"
#include "ui/framework/util/CFMensagemErro.h"
#include "ui/framework/util/Espera.h"

namespace {

constexpr int32_t kComponenteMenuFiscal = 1151;
constexpr int32_t kLocalArquivosNaoIniciados = 403822;

}  // namespace

// The answer is false in every case, so a caller can show the error and refuse in one return. With
// no code, failure or text in the connection, no box appears.
bool ExibeUltimoErro(CCFBaseParaRotinas& rotina) {
    const CCFDadosErro& erro = *rotina.GetConexoes()->GetUltimoErro();
    // The menu goes on after any failure of a file or of the printer, so none ends the program; a text of the error's
    // own says more than its number, such as which coupon or which file.
    if (erro.GetCodigoErro() != 0 || Failed(erro.GetHr()) || !erro.GetMensagemErro().empty())
        ExibeMensagemErroComoAviso(erro);
    return false;
}

void ExibeArquivoGravadoPeloTalvo(std::string_view texto) {
    ExibeMensagemTexto(kCaixaInformacao, std::string(texto) + "\n\n" + LeTextoMensagem(Msg::ArquivoGravadoPeloTalvo));
}

// A null result means that the user has already been told or that the connection held no reason;
// the caller has just to stop. On success the caller owns the access.
std::unique_ptr<CCFAcessoECF> InstanciaAcessoECF(CCFBaseParaRotinas& tela, bool somenteSerial, int32_t local) {
    const CCFCursorEspera espera;
    auto acesso = std::make_unique<CCFAcessoECF>();
    acesso->SetConexoes(tela.GetConexoes());
    if (const HRESULT hr = acesso->Inicializa(tela.GetEmpresa(), tela.GetUsuario(), tela.GetNumeroSessao()); Failed(hr))
        ErroFatal(hr, local, kComponenteMenuFiscal);
    if (!acesso->InicializaAcesso(somenteSerial, true)) {
        ExibeMensagem(Msg::ImpressoraFiscalNaoConectada, kCaixaAviso);
        return nullptr;
    }
    // The checks on the use of the printer are skipped when just the serial access is asked for.
    if (!somenteSerial && !acesso->AplicarConsistenciasUtilizacao(false)) {
        ExibeUltimoErro(*acesso);
        return nullptr;
    }
    return acesso;
}

// The connection comes from the access, while company, user and session come from the calling
// screen.
std::unique_ptr<CCFControleArquivosECF> CriaControleArquivosECF(CCFAcessoECF& acesso, CCFBaseParaRotinas& tela) {
    auto arquivos = std::make_unique<CCFControleArquivosECF>(acesso);
    arquivos->SetConexoes(acesso.GetConexoes());
    if (const HRESULT hr = arquivos->Inicializa(tela.GetEmpresa(), tela.GetUsuario(), tela.GetNumeroSessao());
        Failed(hr))
        ErroFatal(hr, kLocalArquivosNaoIniciados, kComponenteMenuFiscal);
    return arquivos;
}

// Only the pair in use is checked, so leftovers in the other two fields do not matter.
bool CriticaIntervaloMenuFiscal(bool porData, CCFEditData& dataInicial, CCFEditData& dataFinal,
                                CCFEditValor& numeroInicial, CCFEditValor& numeroFinal) {
    return porData ? CriticaPeriodo(dataInicial, dataFinal)
                   : CriticaIntervalo(numeroInicial, numeroFinal, Msg::COOInicialAposFinal);
}

void GeraArquivoMenuFiscal(CCFAcessoECF& acesso, CCFControleArquivosECF& arquivos, GeracaoArquivoECF geracao,
                           const IntervaloMenuFiscal& intervalo) {
    std::string arquivo;
    bool gerado = false;
    {
        const CCFCursorEspera espera;
        // The caller picks the generation as a pointer to a member function, so one routine serves
        // every kind of file with this signature. The interval's tipo is dereferenced and must be
        // set. The block ends the wait cursor before a box opens.
        gerado = (arquivos.*geracao)(intervalo.primeiro, intervalo.ultimo, *intervalo.tipo, arquivo);
    }
    if (gerado)
        ExibeMensagemFormatada(Msg::ArquivoGeradoEm, kCaixaInformacao, arquivo);
    else
        ExibeUltimoErro(acesso);
}
