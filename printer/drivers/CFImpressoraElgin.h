#pragma once

#include "printer/drivers/CFImpressoraClassica.h"

// Elgin's fiscal printers with detail memory.
class CCFImpressoraElgin final : public CCFImpressoraClassica {
public:
    CCFImpressoraElgin();

    std::string GetDiretorioArquivos() override;
    std::string GetPathArquivoRetorno() override;
    uint32_t GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const override;
    bool AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) override;
    bool VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) override;
    bool AcrescimoDescontoItem(const REG_PXPRINT_ACRESC_DESC_ITEM_CF& ajuste) override;
    bool FecharCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom, const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos,
                     std::string_view mensagem) override;
    bool CancelarCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) override;
    bool GetValorPagoCupomAberto(CURRENCY& valor) override;
    bool GetDescontos(CURRENCY& valor) override;
    bool GetCancelamentos(CURRENCY& valor) override;
    bool AbrirComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                            std::string_view texto) override;
    bool UsaComprovanteNaoFiscalVinculadoTEF(std::string_view texto) override;
    bool AbrirRelatorioGerencial(uint16_t relatorio) override;
    bool UsaRelatorioGerencial(std::string_view texto, uint16_t relatorio) override;
    bool ImprimirLMF(const Intervalo& intervalo, bool simplificada) override;
    bool GerarArquivoLMFEspelho(const Intervalo& intervalo, bool simplificada, const CCFControlePathECF* path,
                                std::string* arquivo) override;
    bool GerarArquivoMFDBinario(const Intervalo& intervalo, const CCFControlePathECF* path,
                                std::string* arquivo) override;
    bool GerarArquivoMFDEspelho(const Intervalo& intervalo, const CCFControlePathECF* path,
                                std::string* arquivo) override;
    bool GerarArquivoLMFCotepe(const Intervalo& intervalo, bool simplificada, const CCFControlePathECF* path,
                               std::string* arquivo) override;
    bool GerarArquivoMFDCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                               std::string* arquivo) override;
    bool GerarArquivoLMFBinario(const Intervalo& intervalo, bool simplificada, const CCFControlePathECF* path,
                                std::string* arquivo) override;
    bool GerarArquivoLMFBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) override;
    bool GerarArquivoMFDBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) override;
    bool GerarArquivoTDMCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                               std::string* arquivo) override;
    bool GrandeTotal(CURRENCY& valor) override;
    bool VendaBruta(CURRENCY& valor) override;
    bool NumeroOrdemOperacao(std::string& numero) override;
    bool NumeroCupomFiscal(std::string& numero) override;
    bool NumeroComprovanteCredito(uint32_t& numero) override;
    bool DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados) override;
    bool NumeroSerie(std::string& numero) override;
    bool VersaoFirmware(std::string& versao) override;
    bool CodigoNacionalIdentificacaoECF(std::string& codigo) override;
    bool DataHoraSoftwareBasico(CCFDataEx* dataHora) override;
    bool IndicadorMFAdicional(uint8_t& indicador) override;
    bool VerificaTotalizadoresNaoFiscais(std::vector<std::string>* nomes) override;
    bool VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) override;
    bool VerificaRelatoriosGerenciais(REG_PXPRINT_LISTA_RELATORIO_GERENCIAL* relatorios) override;
    bool ProgramaRelatoriosGerenciais(const REG_PXPRINT_RELATORIO_GERENCIAL* relatorio) override;
    bool ProgramaHorarioVerao(bool ligado) override;

    // Whether the printer reports no fault of its own for the last command.
    bool VerificaRetornoImpressora();

private:
    bool TrataRetorno() override;

    bool LeMemoriaFiscal(const std::string& funcao, const Intervalo& intervalo, bool simplificada);
    bool GeraArquivoCotepe(const char* memoria, const Intervalo& intervalo, const CCFControlePathECF* path,
                           ETipoArquivo tipo, std::string* arquivo);
    bool GeraArquivoMemoriasBinario(const CCFControlePathECF* path, std::string& binario);
    // Blocks for as long as the library says that it is still reading, which may be hours for a full memory; gives up
    // with Desligada when its progress stands still for five minutes.
    bool AguardaGeracaoBinario();
    bool LeValoresTotalizadoresNaoFiscais(const std::vector<std::string>& nomes,
                                          REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z& dados);
};
