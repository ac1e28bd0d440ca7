#pragma once

#include <map>
#include <vector>

#include "data/records/cupom/CFDadosCupom.h"
#include "fiscal/exports/CFGeradorArquivoExportacaoBase.h"

// The fiscal coupons of a branch, a printer (0 for all) and a range of movement dates, whatever their situation. Each
// coupon gives a line led by "C", each of its items one led by "I", and each instalment entry of each of its payment
// forms one led by "P", as far as the layout has fields of those kinds.
class CCFGeradorArquivoExportacaoCupom : public CCFGeradorArquivoExportacaoBase {
public:
    // Bits of ucLeiturasExtras: the master records that the lines need.
    enum LeituraExtra : uint8_t {
        Filial = 0x01,
        EmissorECF = 0x02,
        TabelaPrecoProduto = 0x04,
        TabelaPrecoServico = 0x08,
        Vendedor = 0x10,
        Cliente = 0x20,
        UnidadeMedida = 0x40,
        FormaPagamento = 0x80,
    };

    // The coupon's LeituraCupom bits also say which lines are wanted: the header coupon lines, the items item lines and
    // the payment forms payment lines.
    struct REG_LEITURA_CUPOM : REG_LEITURA_BASE {
        uint32_t ulTipoLeituraCupom = 0;
        uint16_t usTipoLeituraProduto = 0;  // LeituraProduto
        uint8_t ucLeiturasExtras = 0;
    };

protected:
    bool GerarDados(CCFLinhas* linhas) override;
    bool CarregaDados(const REG_PARAMETROS_BASE* parametros) override;
    std::unique_ptr<REG_LEITURA_BASE> CriaTipoLeitura() override;

    // Each gives false when a read fails; nothing is added then.
    bool AdicionaLinha(const CCFDadosCupom& cupom, CCFLinhas* linhas);
    bool AdicionaLinha(const CCFDadosCupomItem& item, CCFLinhas* linhas);
    // The entry `parcela` of form `forma` of the payment, with the amount that it settled of its instalment.
    bool AdicionaLinha(const CCFDadosCupomPagamento& pagamento, CCFLinhas* linhas, int forma, int parcela);

private:
    const REG_LEITURA_CUPOM& Leitura() const { return static_cast<const REG_LEITURA_CUPOM&>(*m_pTipoLeitura); }
    bool Quer(uint32_t partesCupom) const { return (Leitura().ulTipoLeituraCupom & partesCupom) != 0; }
    bool QuerExtra(uint8_t leitura) const { return (Leitura().ucLeiturasExtras & leitura) != 0; }

    // What settled each instalment entry of one form: up to what its instalment still owed.
    void DistribuiValores(const CCFDadosCupomFormaPagamento& forma);

    CCFArray<CCFDadosCupom> m_cupons;
    std::vector<CCFDadosExportacaoCampo> m_camposCupom;
    std::vector<CCFDadosExportacaoCampo> m_camposItem;
    std::vector<CCFDadosExportacaoCampo> m_camposPagamento;
    std::map<uint32_t, CURRENCY> m_valoresRestantes;  // by instalment index, for the payment in progress
    CCFArray<int64_t> m_valoresEfetivos;              // one per entry of the form in progress
};
