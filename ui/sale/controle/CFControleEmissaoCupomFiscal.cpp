#include "ui/sale/controle/CFControleEmissaoCupomFiscal.h"

#include <algorithm>
#include <ranges>

#include "base/Codigos.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/mestre/CFDadosControleEmissorECF.h"
#include "fiscal/paf/CFGeradorArquivoRegistrosPAF.h"
#include "rules/cupom/CFTrataDadosCupomFiscal.h"
#include "ui/admin/usuariofilial/CFUsuarioFilialDlg.h"
#include "ui/devices/ecf/CFAcessoECF.h"
#include "ui/fiscal/menu/MsgMenuFiscal.h"
#include "ui/framework/util/CFMensagemErro.h"

bool CCFControleEmissaoCupomFiscal::VerificaPermissaoUsuarioFilial() {
    if (GetTrataDadosCupomFiscal().ValidarPermissaoUsuarioFilial(GetOperador(),
                                                                 GetDadosEmissorECF().GetPonteiroFilial()))
        return true;
    CCFUsuarioFilialDlg dialogo;
    dialogo.SetConexoes(GetConexoes());
    dialogo.SetControleEmissao(this);
    return dialogo.InicializaDlg(GetEmpresa(), GetOperador(), GetNumeroSessao(), false) == IDOK;
}

bool CCFControleEmissaoCupomFiscal::EfetuaFechamentoDia() {
    CCFAcessoECF& acesso = GetAcessoECF();
    if (!acesso.ExecutaFechamentoDoDia(/*somenteVerificar=*/true) || !acesso.VerificaPapel(/*recusarPoucoPapel=*/true))
        return false;
    // A file made before the summary is stored would lack the reduction that closed its day.
    if (!acesso.ExecutaFechamentoDoDia(/*somenteVerificar=*/false) || !acesso.ExecutaGravacaoMapaResumo())
        return false;
    GerarArquivoRegistrosPAF();
    return acesso.EfetuaControleHorarioVerao(/*podeDesligar=*/false);
}

bool CCFControleEmissaoCupomFiscal::GerarArquivoRegistrosPAF() {
    CCFAcessoECF& acesso = GetAcessoECF();
    CCFDadosControleEmissorECF ultimo;
    if (!acesso.GetDadosUltimoControle(&ultimo))
        return false;
    REG_CF_PARAMETROS_REGISTROS_PAF parametros{.ulPonteiroECF = acesso.GetDadosEmissorECF()->GetPonteiroECF(),
                                               .ulDataInicial = ultimo.GetDataMovimentacao(),
                                               .ulDataFinal = ultimo.GetDataMovimentacao(),
                                               .cGerarProdutosEstoque = EhPrimeiraReducaoZDoDia(ultimo)};
    CCFGeradorArquivoRegistrosPAF gerador;
    gerador.SetConexoes(GetConexoes());
    if (Failed(gerador.Inicializa(GetDadosInicializa())) || !gerador.GerarArquivo(&parametros))
        return false;
    ExibeMensagemFormatada(Msg::ArquivoGeradoEm, kCaixaInformacao, gerador.GetNomeArquivo());
    return true;
}

bool CCFControleEmissaoCupomFiscal::EhPrimeiraReducaoZDoDia(const CCFDadosControleEmissorECF& ultimo) {
    // Newest first: the one just completed heads the list. A log that cannot be read gives the fuller file.
    CCFArray<CCFDadosControleEmissorECF> reducoes;
    if (!GetAcessoECF().BuscaLog({.usTipoOperacao = TipoOperacao::FechamentoDiaOk}, reducoes) || reducoes.IsEmpty())
        return true;
    return std::ranges::none_of(reducoes | std::views::drop(1), [&](const CCFDadosControleEmissorECF& anterior) {
        return anterior.GetDataRegistro() == ultimo.GetDataRegistro();
    });
}
