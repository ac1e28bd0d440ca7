/*
 * Declares the driver for the firmware variant that needs its own functions for coupons, reports,
 * counters, rates and the Z reduction. It replaces only the operations that differ and leaves the
 * rest to its base class, whose reduction reading it also calls for figures the newer reply lacks.
 * Callers use it through the inherited virtual interface, and nothing can derive from it.
 */
#pragma once

#include "printer/drivers/CFImpressoraBematech.h"

// Bematech's printers whose firmware follows Convênio 09/09: the same library, with some functions of their own.
class CCFImpressoraBematechCV0909 final : public CCFImpressoraBematech {
public:
    uint32_t GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const override;
    bool GetCOOsUltimaReducaoZ(std::string& primeiro, std::string& ultimo) override;
    bool AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) override;
    bool VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) override;
    bool AcrescimoDescontoItem(const REG_PXPRINT_ACRESC_DESC_ITEM_CF& ajuste) override;
    bool FecharCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom, const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos,
                     std::string_view mensagem) override;
    bool AbrirComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                            std::string_view texto) override;
    bool AbrirRelatorioGerencial(uint16_t relatorio) override;
    bool UsaRelatorioGerencial(std::string_view texto, uint16_t relatorio) override;
    bool FecharRelatorioGerencial() override;
    bool NumeroSerie(std::string& numero) override;
    bool NumeroOrdemOperacao(std::string& numero) override;
    bool NumeroOperacoesNaoFiscais(int32_t& numero) override;
    bool DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados) override;
    bool VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado) override;
    bool VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) override;
    bool ProgramaAliquotas(const REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) override;
    bool ProgramaRelatoriosGerenciais(const REG_PXPRINT_RELATORIO_GERENCIAL* relatorio) override;
    bool ProgramaFormaPagamento(std::string_view nome, bool vinculada) override;
    bool SetNomeAplicativo() override;

private:
    // Shared by GetCOOsUltimaReducaoZ and DadosUltimaReducaoZ, so both read the same reply with
    // the same positions. On failure pedacos is empty; on success its content is split but not yet
    // checked.
    bool LePedacosReducao(std::vector<std::string>& pedacos);
};
