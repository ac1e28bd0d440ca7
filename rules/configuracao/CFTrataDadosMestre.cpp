/*
 * Checks the company's settings before they are accepted. VerificaDadosMestre clears the last
 * error and runs the private checks in a fixed order, joined so that the first refusal ends the
 * run. The check of the payment reads records from the database, and the last check may change the
 * settings. The directory of the integration is checked on its own, by a separate public method.
 */
#include "rules/configuracao/CFTrataDadosMestre.h"

#include "base/Codigos.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosParametrosIntegracaoZafirela.h"
#include "platform/FileSystem.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "rules/configuracao/ValidaLimiteDesconto.h"

namespace Campo = CampoTelaMestre;

// VerificaAtualizacaoAutomatica must stay last: it can clear fields of `mestre`, and at the end of
// the chain it does so only once the other checks have passed, so refused settings come back as
// they were.
bool CCFTrataDadosMestre::VerificaDadosMestre(CCFDadosMestre* mestre) {
    LimpaErro();
    return VerificaHorarioVerao(*mestre) && VerificaDescontosEPreVenda(*mestre) &&
           VerificaPagamentoCancelamentoPV(*mestre) && VerificaBalanca(*mestre) &&
           VerificaAtualizacaoAutomatica(*mestre);
}

bool CCFTrataDadosMestre::VerificaHorarioVerao(const CCFDadosMestre& mestre) {
    const uint32_t inicio = mestre.GetDataInicioHorarioVerao();
    const uint32_t termino = mestre.GetDataTerminoHorarioVerao();
    // With summer time off both dates must be 0; a leftover one is refused, not cleared.
    if (!mestre.GetAdereHorarioVerao())
        return (inicio == 0 && termino == 0) || Recusa(Msg::DatasSemHorarioVerao, Campo::InicioHorarioVerao);
    if (inicio == 0)
        return Recusa(Msg::HorarioVeraoSemInicio, Campo::InicioHorarioVerao);
    if (termino == 0)
        return Recusa(Msg::HorarioVeraoSemTermino, Campo::TerminoHorarioVerao);
    // The start must come strictly before the end, so equal dates are refused.
    return inicio < termino || Recusa(Msg::HorarioVeraoInvertido, Campo::InicioHorarioVerao);
}

bool CCFTrataDadosMestre::VerificaDescontosEPreVenda(const CCFDadosMestre& mestre) {
    if (!TemTipoLimiteValido(mestre))
        return Recusa(Msg::TipoLimiteDescontoInvalido, Campo::TipoLimiteDesconto);
    if (TemPercentualLimiteExcessivo(mestre))
        return Recusa(Msg::PercentualDescontoInvalido, Campo::LimiteDesconto);
    // One message covers these options, so the refusal has no entry to point at.
    const uint8_t opcoes[] = {mestre.GetPermiteDescontoItemServico(), mestre.GetPreVendaInformarCliente(),
                              mestre.GetPreVendaInformarVendedor(), mestre.GetPreVendaAvisarSaldoNegativo()};
    return std::ranges::all_of(opcoes, VerificaZeroUm) || Recusa(Msg::OpcaoComValorInvalido, Campo::Nenhum);
}

// A pre-sale is cancelled by a coupon that is paid at once, in cash.
bool CCFTrataDadosMestre::VerificaPagamentoCancelamentoPV(const CCFDadosMestre& mestre) {
    // A pointer of 0 means that no condition was chosen, which is accepted. One that can't be read
    // is refused, whatever made the reading fail.
    if (const uint32_t ponteiro = mestre.GetPonteiroCondPagtoCancelamentoPV()) {
        CCFDadosCondicaoPagto condicao;
        if (Failed(GetConexoes()->LeBufferCondicaoPagto(ponteiro, &condicao, LeituraCadastro::Completa)))
            return Recusa(Msg::CondicaoPagtoDaVendaNaoEncontrada, Campo::CondicaoCancelamentoPV);
        // A condition with 0 or 1 instalments passes.
        if (condicao.GetQuantidadeParcela() > 1)
            return Recusa(Msg::CancelamentoPVParcelado, Campo::CondicaoCancelamentoPV);
    }
    // Tested apart from the condition, so either may be set without the other.
    if (const uint32_t ponteiro = mestre.GetPonteiroFormaPagtoCancelamentoPV()) {
        CCFDadosFormaPagto forma;
        if (Failed(GetConexoes()->LeBufferFormaPagto(ponteiro, &forma)))
            return Recusa(Msg::FormaPagtoDaVendaNaoEncontrada, Campo::FormaCancelamentoPV);
        if (forma.GetTipoPagamento() != TipoPagamento::Dinheiro)
            return Recusa(Msg::CancelamentoPVSemDinheiro, Campo::FormaCancelamentoPV);
    }
    return true;
}

bool CCFTrataDadosMestre::VerificaBalanca(const CCFDadosMestre& mestre) {
    if (!mestre.GetUtilizaBalanca())
        return true;
    if (mestre.GetQtdCodProdCodigoBarras() == 0)
        return Recusa(Msg::EtiquetaSemDigitosCodigo, Campo::DigitosCodigoBalanca);
    if (mestre.GetQtdInformacaoCodigoBarras() == 0)
        return Recusa(Msg::EtiquetaSemDigitosInformacao, Campo::DigitosInformacaoBalanca);
    // The decimals are counted within the information digits: 5 digits allow up to 5 decimals, and
    // 6 are refused.
    return mestre.GetQtdDecimaisCodigoBarras() <= mestre.GetQtdInformacaoCodigoBarras() ||
           Recusa(Msg::EtiquetaComDecimaisDemais, Campo::DecimaisBalanca);
}

bool CCFTrataDadosMestre::VerificaAtualizacaoAutomatica(CCFDadosMestre& mestre) {
    // A leftover interval or flag isn't refused here, as the dates of summer time are, but cleared
    // in the caller's object.
    if (!mestre.GetHabilitaAtualizacaoAutomaticaTalvo()) {
        mestre.SetMinutosEntreAtualizaAutomaticaTalvo(0);
        mestre.SetFlagAtualizacaoAutomaticaTalvo(0);
        return true;
    }
    if (mestre.GetMinutosEntreAtualizaAutomaticaTalvo() == 0)
        return Recusa(Msg::AtualizacaoAutomaticaSemIntervalo, Campo::MinutosAtualizacao);
    // An interval alone isn't enough: a flag of 0 marks no register to update.
    return mestre.GetFlagAtualizacaoAutomaticaTalvo() != 0 ||
           Recusa(Msg::AtualizacaoAutomaticaSemCadastros, Campo::CadastrosAtualizacao);
}

// An empty path gets a message of its own before the disk is asked. The folder must exist already,
// as it isn't created here.
bool CCFTrataDadosMestre::VerificaDadosIntegracaoZafirela(const CCFDadosParametrosIntegracaoZafirela* parametros) {
    const std::string diretorio = parametros->GetDiretorioGravacao();
    if (diretorio.empty())
        return Recusa(Msg::DiretorioIntranetNaoInformado, Campo::DiretorioIntranet);
    return platform::FolderExists(diretorio) || Recusa(Msg::DiretorioIntranetInexistente, Campo::DiretorioIntranet);
}
