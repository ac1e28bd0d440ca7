#pragma once

#include "erp/records/intercambio/RegistrosIntegracao.h"

class CCFBufferDados;

// Translates between the ERP's keys and the positions in the shop's tables, from what has been imported. `tipo` is a
// TipoProdutoServico or a TipoMarcaModelo.
class CPonteirosTalvo {
public:
    explicit CPonteirosTalvo(CCFBufferDados& acesso) : m_acesso(acesso) {}

    // A key that was never imported gives 0, and is no failure; key 0 gives 0 without a search.
    HRESULT GetPonteiroFilialCF(uint32_t talvo, uint32_t& local);
    HRESULT GetPonteiroClienteCF(uint32_t talvo, uint32_t& local);
    HRESULT GetPonteiroVendedorCF(uint32_t talvo, uint32_t& local);
    HRESULT GetPonteiroFormaPagtoCF(uint32_t talvo, uint32_t& local);
    HRESULT GetPonteiroCondicaoPagtoCF(uint32_t talvo, uint32_t& local);
    HRESULT GetPonteiroEmissorCF(uint32_t talvo, uint32_t& local);
    HRESULT GetPonteiroEquipamentoCF(uint32_t talvo, uint32_t& local);
    HRESULT GetPonteiroTabelaPrecoCF(uint8_t tipo, uint32_t talvo, uint32_t& local);
    HRESULT GetPonteiroMarcaModeloCF(uint8_t tipo, uint32_t talvo, uint32_t& local);
    HRESULT GetPonteiroProdutoServicoCF(uint8_t tipo, uint32_t talvo, const GradeERP& grade, uint32_t& local);

    // From a position to the ERP's key, by a search of the register, which passes over deleted records (and expired
    // price tables): such a register has no ERP counterpart. False, with the key 0, for a register not found or a
    // search that fails. Position 0 gives false at once: the product, equipment and brand or model ones clear their
    // outputs first, the others leave them as they were (callers pass zeros).
    bool GetPonteiroFilialTalvo(uint32_t local, uint32_t& talvo);
    bool GetPonteiroClienteTalvo(uint32_t local, uint32_t& talvo);
    bool GetPonteiroVendedorTalvo(uint32_t local, uint32_t& talvo);
    bool GetPonteiroFormaPagtoTalvo(uint32_t local, uint32_t& talvo);
    bool GetPonteiroCondicaoPagtoTalvo(uint32_t local, uint32_t& talvo);
    bool GetPonteiroTabelaPrecoTalvo(uint32_t local, uint32_t& talvo);
    bool GetPonteiroProdutoServicoTalvo(uint32_t local, uint32_t& talvo, GradeERP& grade);
    // These two read the record at the position, as the service orders name their object.
    bool GetPonteiroEquipamentoTalvo(uint32_t local, uint32_t& talvo);
    bool GetPonteiroMarcaModeloTalvo(uint32_t local, uint32_t& talvo);

    // The ERP's key of the record at a position, deleted or not, read through the connection's caches, as a stored
    // coupon or summary names it. 0 gives 0 without a read; a failed read is the caller's failure.
    HRESULT LeTalvoFilial(uint32_t local, uint32_t& talvo);
    HRESULT LeTalvoCliente(uint32_t local, uint32_t& talvo);
    HRESULT LeTalvoVendedor(uint32_t local, uint32_t& talvo);
    HRESULT LeTalvoFormaPagto(uint32_t local, uint32_t& talvo);
    HRESULT LeTalvoCondicaoPagto(uint32_t local, uint32_t& talvo);
    HRESULT LeTalvoTabelaPreco(uint32_t local, uint32_t& talvo);
    HRESULT LeTalvoEmissor(uint32_t local, uint32_t& talvo, uint16_t& filialTalvo);
    HRESULT LeTalvoProdutoServico(uint32_t local, uint32_t& talvo, GradeERP& grade);

private:
    CCFBufferDados& m_acesso;
};

// The number by which the ERP knows a pre-sale or DAV: its position, then 12 bits of serial month.
inline constexpr int kBitsMesReferencia = 12;
uint32_t ReferenciaDoPVDAV(uint64_t chave);
uint64_t ChaveDoPVDAV(uint32_t referencia);
