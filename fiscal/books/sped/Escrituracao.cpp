/*
 * Holds what the blocks of one SPED Fiscal file share and answers their questions about the
 * branch, its products and the period. LeEstabelecimento has to succeed before AliquotaICMS is
 * used, since the rate depends on the state in the branch record that it reads.
 */
#include "fiscal/books/sped/Escrituracao.h"

#include "data/access/CFBufferDados.h"
#include "fiscal/paf/Leituras.h"
#include "rules/CFRotinasAuxiliares.h"
#include "rules/configuracao/MsgConfiguracao.h"

namespace Sped {

// The parameters are copied, so a temporary may be passed, as CCFGeradorArquivoSped1600 does. The
// connection is only referenced and must outlive this object.
Escrituracao::Escrituracao(CCFBufferDados& dados, const CCFGeradorArquivoCotepe0908::REG_PARAMETROS& parametros)
    : dados(dados), parametros(parametros), cadastros(dados, parametros.ulPonteiroFilial, parametros.ulDataFinal) {}

bool Escrituracao::LeEstabelecimento() {
    return FilialInformada(dados, parametros.ulPonteiroFilial) &&
           Succeeded(dados.LeFilial(parametros.ulPonteiroFilial, &filial)) &&
           FoiAtendida(dados, dados.GetDadosAtoCotepe(parametros.ulPonteiroFilial, &atoCotepe));
}

// The situation of the coupons is not part of this filter.
_REG_CF_FILTRO_CUPOMPS Escrituracao::FiltroPorEmissao(uint8_t origens) const {
    return {.ulDataEmissaoInicial = parametros.ulDataInicial,
            .ulDataEmissaoFinal = parametros.ulDataFinal,
            .ulPonteiroFilial = parametros.ulPonteiroFilial,
            .cTipoOrigem = origens};
}

CURRENCY Escrituracao::AliquotaICMS(const CCFDadosProdutoServico& produto) const {
    CCFDadosProdutoServicoICMS icms;
    CCFRotinasAuxiliares::GetAliquotaICMS(parametros.ulPonteiroFilial, filial.GetEstado(), &produto, &icms);
    return icms.GetDados().vAliquotaICMS;
}

CCFDadosProdutoServicoInfoFiscal Escrituracao::InfoFiscal(const CCFDadosProdutoServico& produto) const {
    CCFDadosProdutoServicoInfoFiscal info;
    CCFRotinasAuxiliares::GetInfoFiscalFilial(parametros.ulPonteiroFilial, &produto, &info);
    return info;
}

}  // namespace Sped
