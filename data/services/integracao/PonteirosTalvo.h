#pragma once

#include "erp/records/intercambio/RegistrosIntegracao.h"

class CCFBufferDados;

// Translates between the ERP's keys and the positions in the shop's tables, from what has been imported. 0 gives 0
// without a read, and so does a failure. `tipo` is a TipoProdutoServico or a TipoMarcaModelo.
class CPonteirosTalvo {
public:
    explicit CPonteirosTalvo(CCFBufferDados& acesso) : m_acesso(acesso) {}

    // A key that was never imported gives 0, and is no failure.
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

    // These read by position, through the connection's caches.
    HRESULT GetPonteiroFilialTalvo(uint32_t local, uint32_t& talvo);
    HRESULT GetPonteiroClienteTalvo(uint32_t local, uint32_t& talvo);
    HRESULT GetPonteiroVendedorTalvo(uint32_t local, uint32_t& talvo);
    HRESULT GetPonteiroFormaPagtoTalvo(uint32_t local, uint32_t& talvo);
    HRESULT GetPonteiroCondicaoPagtoTalvo(uint32_t local, uint32_t& talvo);
    HRESULT GetPonteiroEquipamentoTalvo(uint32_t local, uint32_t& talvo);
    HRESULT GetPonteiroTabelaPrecoTalvo(uint32_t local, uint32_t& talvo);
    HRESULT GetPonteiroMarcaModeloTalvo(uint32_t local, uint32_t& talvo);
    HRESULT GetPonteiroEmissorTalvo(uint32_t local, uint32_t& talvo, uint16_t& filialTalvo);
    HRESULT GetPonteiroProdutoServicoTalvo(uint32_t local, uint32_t& talvo, GradeERP& grade);

private:
    CCFBufferDados& m_acesso;
};

// The number by which the ERP knows a pre-sale or DAV: its position, then 12 bits of serial month.
inline constexpr int kBitsMesReferencia = 12;
uint32_t ReferenciaDoPVDAV(uint64_t chave);
uint64_t ChaveDoPVDAV(uint32_t referencia);
