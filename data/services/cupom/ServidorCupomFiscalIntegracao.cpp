// Asking for coupons to be handed to the ERP.

#include "data/access/CFBufferDados.h"
#include "data/records/integracao/PedidoIntegracao.h"
#include "data/services/cupom/ServidorCupomFiscal.h"

namespace {

using Posicao = _REG_CF_POSICAO_CUPOMPS;
using Pedido = CCFDono<_REG_CF_INTEGRACAO_CUPOM_FISCALPS>;
using Erros = _REG_CF_LISTA_INTEGRACAO_ERROPS;

// The input of the generic function that integrates coupons: this, then that many positions.
constexpr uint32_t kFuncaoIntegraCupons = 1;
// The header is copied byte for byte from the input, so its layout is fixed: 4 + 1 + 3 = 8 bytes,
// which the assertion below holds it to.
struct CabecalhoEntrada {
    uint32_t quantidade;
    uint8_t integracao;  // 1 for the stock, else the financial one
    uint8_t reservado[3];
};
static_assert(sizeof(CabecalhoEntrada) == 8);

// Its output, when there are errors: this, then their messages with their terminators.
struct CabecalhoSaida {
    uint32_t quantidade;
    uint32_t reservado;
};

// Leaves out the positions that name no coupon.
Pedido MontaPedido(std::span<const Posicao> posicoes, bool estoque, bool financeiro) {
    std::vector<uint64_t> chaves;
    for (const Posicao& posicao : posicoes) {
        if (posicao.ulDataPosicao != 0 && posicao.ulPosicao != 0)
            chaves.push_back(CCFChaveComposta::DoCupomFiscal(posicao.ulDataPosicao, posicao.ulPosicao));
    }
    // When no position was usable, the order has a count of 0; both callers test this and then
    // skip the connection.
    Pedido pedido;
    pedido.cIntegracaoEstoque = estoque;
    pedido.cIntegracaoFinanceiro = financeiro;
    DefineLista(pedido, &Pedido::pListaChavesCompostas, chaves);
    return pedido;
}

HRESULT LePedido(std::span<const uint8_t> bytes, Pedido& pedido) {
    CabecalhoEntrada cabecalho;
    if (bytes.size() < sizeof cabecalho)
        return E_INVALIDARG;
    std::memcpy(&cabecalho, bytes.data(), sizeof cabecalho);
    bytes = bytes.subspan(sizeof cabecalho);
    // Dividing the bytes left avoids the overflow that multiplying a huge count could cause, and
    // it bounds the vector below by the input really present. Bytes beyond the last position are
    // ignored.
    if (cabecalho.quantidade > bytes.size() / sizeof(Posicao))
        return E_INVALIDARG;
    std::vector<Posicao> posicoes(cabecalho.quantidade);
    // The positions are copied out because the input is plain bytes and need not be aligned for
    // Posicao.
    std::copy_n(bytes.data(), posicoes.size() * sizeof(Posicao), reinterpret_cast<uint8_t*>(posicoes.data()));
    // Exactly one of the two integrations is asked for here, whereas EfetuaIntegracao asks for
    // both.
    pedido = MontaPedido(posicoes, cabecalho.integracao == 1, cabecalho.integracao != 1);
    return S_OK;
}

// The messages follow the header without lengths, so the reader splits them at their terminators:
// "AB" and "C" take 8 + 3 + 2 = 13 bytes.
std::vector<uint8_t> ComoBytes(const Erros& erros) {
    const CabecalhoSaida cabecalho{erros.ulQuantidade, 0};
    std::vector<uint8_t> bytes(sizeof cabecalho);
    std::memcpy(bytes.data(), &cabecalho, sizeof cabecalho);
    for (const _REG_CF_INTEGRACAO_ERROPS& erro : LeLista(erros, &Erros::pLista))
        std::ranges::copy(LeLista(erro, &_REG_CF_INTEGRACAO_ERROPS::pMensagem), std::back_inserter(bytes));
    return bytes;
}

}  // namespace

void CServidorCupomFiscal::EfetuaIntegracao(std::span<const Posicao> posicoes) {
    // Only a base that is not local asks for the integration; on a local one this does nothing.
    if (GetBaseLocal())
        return;
    CCFDono<Erros> erros;
    if (const Pedido pedido = MontaPedido(posicoes, true, true); pedido.ulQuantChaveComposta != 0)
        GetConexoes()->GeraIntegracaoCupomFiscal(&pedido, &erros);
}

HRESULT CServidorCupomFiscal::FuncaoGenerica(uint32_t funcao, const _REG_CF_FUNCAO_GENERICAPS& entrada,
                                             _REG_CF_FUNCAO_GENERICAPS* saida) {
    // The order of the checks decides the answer: an unknown function is refused on any base, and
    // a local base then succeeds without looking at the input.
    if (funcao != kFuncaoIntegraCupons)
        return E_NOTIMPL;
    if (GetBaseLocal())
        return S_OK;
    if (entrada.pListaBytes == nullptr)
        return E_UNEXPECTED;
    Pedido pedido;
    CF_RETORNA_SE_FALHA(LePedido(LeLista(entrada, &_REG_CF_FUNCAO_GENERICAPS::pListaBytes), pedido));
    if (pedido.ulQuantChaveComposta == 0)
        return S_OK;
    CCFDono<Erros> erros;
    const HRESULT hr = GetConexoes()->GeraIntegracaoCupomFiscal(&pedido, &erros);
    // The errors are written out whatever hr says, so the caller can receive messages along with
    // either result.
    if (erros.ulQuantidade != 0)
        DefineLista(*saida, &_REG_CF_FUNCAO_GENERICAPS::pListaBytes, ComoBytes(erros));
    return hr;
}
