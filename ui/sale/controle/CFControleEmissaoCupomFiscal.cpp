#include "ui/sale/controle/CFControleEmissaoCupomFiscal.h"

#include <utility>

#include "base/Codigos.h"
#include "base/dates/CFDataEx.h"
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
    // A printer completes its reductions one after another, each on or after the day that it closes, so the one just
    // made is the first of its date unless the one before it was completed on that date too. The log is read back
    // from the day just closed in spans of 1, 2, 4... days, and only until a span holds the reduction before: a day
    // left open over a holiday is found in a few reads, and the days read are never much more than twice those
    // between the two. Newest first: the one just completed heads the first span. A log that cannot be read gives the
    // fuller file.
    constexpr uint32_t kInicioDoLog = 20120101;  // where a search from day 0 begins
    constexpr int kTrechos = 24;                 // 2^24 days reach back past it from any date
    const uint32_t registro = ultimo.GetDataRegistro();
    bool feita = false;  // the reduction just made, passed over
    CCFDataEx inicio(ultimo.GetDataMovimentacao());
    uint32_t fim = 0;  // the first span reaches the newest entry
    for (int trecho = 0; trecho < kTrechos; ++trecho) {
        inicio.SomaDias(-(int32_t{1} << trecho));
        const bool desdeOInicio = inicio.GetData() <= kInicioDoLog;
        CCFArray<CCFDadosControleEmissorECF> reducoes;
        if (!GetAcessoECF().BuscaLog({.ulDataInicio = desdeOInicio ? 0 : inicio.GetData(),
                                      .ulDataFinal = fim,
                                      .usTipoOperacao = TipoOperacao::FechamentoDiaOk},
                                     reducoes))
            return true;
        for (const CCFDadosControleEmissorECF& reducao : reducoes) {
            if (!std::exchange(feita, true))
                continue;
            if (reducao.GetDataRegistro() == registro)
                return false;
            if (reducao.GetDataRegistro() < registro)
                return true;
        }
        if (desdeOInicio)
            break;
        CCFDataEx anterior = inicio;
        anterior.SomaDias(-1);
        fim = anterior.GetData();
    }
    return true;
}
