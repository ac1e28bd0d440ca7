/*
 * Checks a branch's settings and, apart from them, a user's discount limit in a branch.
 * VerificaDadosMestreFilial clears the last error and then stops at the first refusal; it leaves
 * to VerificaValoresDiferenciados the values that depend on the branch differing from the company.
 * VerificaDadosLimiteDesconto applies the same tests of a limit's type and percentage to a single
 * user's record.
 */
#include "rules/configuracao/CFTrataDadosMestreFilial.h"

#include "data/records/mestre/CFDadosMestreFilial.h"
#include "rules/configuracao/MsgConfiguracao.h"
#include "rules/configuracao/ValidaLimiteDesconto.h"

namespace Campo = CampoTelaMestreFilial;

bool CCFTrataDadosMestreFilial::VerificaDadosMestreFilial(const CCFDadosMestreFilial* mestreFilial) {
    LimpaErro();
    if (mestreFilial->GetPonteiroFilial() == 0)
        return Recusa(Msg::FilialNaoInformada, Campo::Filial);
    // The switch and the interval must agree both ways: on with 0 minutes and off with 10 minutes
    // are both refused, each pointing at a different entry.
    const bool atualiza = mestreFilial->GetCupomFiscalHabilitarAtualizacaoDados();
    const bool temIntervalo = mestreFilial->GetCupomFiscalMinutosAtualizacaoDados() != 0;
    if (atualiza && !temIntervalo)
        return Recusa(Msg::AtualizacaoDadosSemIntervalo, Campo::MinutosAtualizacao);
    if (!atualiza && temIntervalo)
        return Recusa(Msg::IntervaloSemAtualizacaoDados, Campo::HabilitarAtualizacao);
    if (!TemTipoLimiteValido(*mestreFilial))
        return Recusa(Msg::TipoLimiteDescontoInvalido, Campo::TipoLimiteDesconto);
    // The refusal has been made inside, so false is just passed on. This runs before the
    // percentage test, so a limit that the branch may not have is refused for that reason,
    // whatever its size.
    if (!VerificaValoresDiferenciados(*mestreFilial))
        return false;
    return !TemPercentualLimiteExcessivo(*mestreFilial) ||
           Recusa(Msg::PercentualDescontoInvalido, Campo::LimiteDesconto);
}

// A branch has values of its own only where it says that it differs from the company.
bool CCFTrataDadosMestreFilial::VerificaValoresDiferenciados(const CCFDadosMestreFilial& filial) {
    // The test goes one way: a branch that says it differs may still leave a table at 0.
    if (!filial.GetUtilizaTabPrecoDiferenciada()) {
        if (filial.GetPonteiroTabPrecoProduto() != 0)
            return Recusa(Msg::TabPrecoProdutoNaoDiferenciada, Campo::TabPrecoProduto);
        if (filial.GetPonteiroTabPrecoServico() != 0)
            return Recusa(Msg::TabPrecoServicoNaoDiferenciada, Campo::TabPrecoServico);
    }
    if (!filial.GetUtilizaPagamentoDiferenciado()) {
        if (filial.GetPonteiroCondicaoPagto() != 0)
            return Recusa(Msg::CondicaoPagtoNaoDiferenciada, Campo::CondicaoPagto);
        if (filial.GetPonteiroFormaPagto() != 0)
            return Recusa(Msg::FormaPagtoNaoDiferenciada, Campo::FormaPagto);
    }
    // LimiteDesconto::DoUsuario reads the branch's limit only when this flag is on, so a limit
    // kept with it off would have no effect.
    if (!filial.GetUtilizaDescontoDiferenciado() && filial.GetDados().vLimiteDesconto != 0)
        return Recusa(Msg::LimiteDescontoNaoDiferenciado, Campo::LimiteDesconto);
    return true;
}

bool CCFTrataDadosMestreFilial::VerificaDadosLimiteDesconto(const CCFDadosLimiteDesconto* limite) {
    if (limite->GetPonteiroUsuario() == 0)
        return Recusa(Msg::LimiteDescontoSemUsuario, Campo::Usuario);
    if (TemPercentualLimiteExcessivo(*limite))
        return Recusa(Msg::PercentualDescontoInvalido, Campo::LimiteDesconto);
    return TemTipoLimiteValido(*limite) || Recusa(Msg::TipoLimiteDescontoInvalido, Campo::TipoLimiteDesconto);
}
