// Payment forms and payment conditions.

#include "base/dates/CFDataEx.h"
#include "base/text/LimpezaTexto.h"
#include "data/services/talvo/Consulta.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"

namespace {

using Formas = Consulta<&CCFArqBufferFormaPagto::formas>;
using Condicoes = Consulta<&CCFArqBufferCondicaoPagto::condicoes>;

// Decides whether a payment form meets the filter, and all the criteria must hold together.
// Criteria left zeroed do not restrict, which lets ExisteFormaPagto fill in the code alone.
bool VerificaFiltroFormaPagto(uint32_t posicao, const REG_CF_FORMA_PAGAMENTO& forma,
                              const _REG_CF_FILTRO_FORMA_PAGAMENTOPS& filtro) {
    // Deleted forms pass only when the filter sets cExcluido, and then they come along with the
    // active ones.
    return (!forma.ucExcluido || filtro.cExcluido) && Atende(filtro.ulPonteiroFormaPagto, posicao) &&
           Atende(filtro.ulPonteiroTalvoFormaPagto, forma.ulPonteiroTalvoFormaPagto) &&
           AtendeCodigo(filtro.szCodigo, forma.szCodigo) &&
           ContemPalavras(VeCampo(forma.szDescricao), VeCampo(filtro.szDescricao));
}

// Unlike payment forms, deleted conditions cannot be asked for. Expired ones are returned unless
// cSomenteValidos is set, so a caller that offers conditions for a new sale has to set it.
bool VerificaFiltroCondicaoPagto(uint32_t posicao, const REG_CF_CONDICAO_PAGAMENTO& condicao,
                                 const _REG_CF_FILTRO_CONDICAO_PAGAMENTOPS& filtro) {
    return !condicao.ucExcluido && Atende(filtro.ulPonteiroFormaPagto, posicao) &&
           Atende(filtro.ulPonteiroTalvoCondicaoPagto, condicao.ulPonteiroTalvoCondicaoPagto) &&
           Atende(filtro.ulNumeroParcelas, condicao.ulNumeroParcelas) &&
           AtendeCodigo(filtro.szCodigo, condicao.szCodigo) &&
           ContemPalavras(VeCampo(condicao.szNome), VeCampo(filtro.szNome)) &&
           (!filtro.cSomenteValidos || EstaValido(condicao.ulDataValidade));
}

// The condition's record holds only where its instalments start and how many there are. The
// instalments themselves come from a second table of the same buffer.
HRESULT LeCondicaoPagamentoParcela(CCFArqBufferCondicaoPagto& tabela, const REG_CF_CONDICAO_PAGAMENTO& reg,
                                   _REG_CF_CONDICAO_PAGAMENTOPS* condicao) {
    return LeFilhos(tabela.parcelas, reg.ulPonteiroParcelas, reg.ulNumeroParcelas, condicao,
                    &_REG_CF_CONDICAO_PAGAMENTOPS::pListaParcelas);
}

}  // namespace

// Searches by code through BuscaFormasPagto, so the same rules apply: deleted forms are not found,
// and the first in order of description is the one returned.
HRESULT CServidorConexaoTalvo::ExisteFormaPagto(std::string_view codigo, _REG_CF_FORMA_PAGAMENTOPS* forma) {
    _REG_CF_FILTRO_FORMA_PAGAMENTOPS filtro{};
    GravaCampo(filtro.szCodigo, codigo);
    return PrimeiroDe(this, &CServidorConexaoTalvo::BuscaFormasPagto, filtro, forma);
}

HRESULT CServidorConexaoTalvo::LeFormaPagto(uint32_t ponteiro, _REG_CF_FORMA_PAGAMENTOPS* forma) {
    return Formas(*this).Le(ponteiro, forma);
}

HRESULT CServidorConexaoTalvo::BuscaFormasPagto(const _REG_CF_FILTRO_FORMA_PAGAMENTOPS& filtro,
                                                _REG_CF_LISTA_FORMA_PAGAMENTOPS* lista) {
    // Sorting comes after the failure check, so only a list that was read successfully is put in
    // order.
    CF_RETORNA_SE_FALHA(Formas(*this).Busca(lista, ComFiltro(VerificaFiltroFormaPagto, filtro)));
    OrdenaPor(lista, &_REG_CF_FORMA_PAGAMENTOPS::szDescricao);
    return S_OK;
}

HRESULT CServidorConexaoTalvo::ExisteCondicaoPagto(std::string_view codigo, _REG_CF_CONDICAO_PAGAMENTOPS* condicao,
                                                   uint8_t tipoLeitura) {
    _REG_CF_FILTRO_CONDICAO_PAGAMENTOPS filtro{};
    GravaCampo(filtro.szCodigo, codigo);
    return PrimeiroDe(this, &CServidorConexaoTalvo::BuscaCondicaoPagto, filtro, condicao, tipoLeitura);
}

// SePedidos takes tipoLeitura and the instalment reader, so the instalments are read only when the
// caller's reading type asks for them.
HRESULT CServidorConexaoTalvo::LeCondicaoPagto(uint32_t ponteiro, _REG_CF_CONDICAO_PAGAMENTOPS* condicao,
                                               uint8_t tipoLeitura) {
    return Condicoes(*this).Le(ponteiro, condicao, SePedidos(tipoLeitura, LeCondicaoPagamentoParcela));
}

// The list is not sorted here, so callers that show it must not count on an order by name.
HRESULT CServidorConexaoTalvo::BuscaCondicaoPagto(const _REG_CF_FILTRO_CONDICAO_PAGAMENTOPS& filtro,
                                                  _REG_CF_LISTA_CONDICAO_PAGAMENTOPS* lista, uint8_t tipoLeitura) {
    return Condicoes(*this).Busca(lista, ComFiltro(VerificaFiltroCondicaoPagto, filtro),
                                  SePedidos(tipoLeitura, LeCondicaoPagamentoParcela));
}
