/*
 * Declares the Bematech driver as a specialisation of CCFImpressoraClassica. Apart from
 * construction, the public part consists of overrides, so callers can work through the base type.
 * Operations that return bool tell whether they succeeded, and their data comes back through
 * references or pointers. The helpers outside the public part serve several of these operations:
 * translating return codes, waiting for the printer and making the Cotepe files.
 */
#pragma once

#include "printer/drivers/CFImpressoraClassica.h"

// Bematech's fiscal printers with detail memory.
class CCFImpressoraBematech : public CCFImpressoraClassica {
public:
    CCFImpressoraBematech();
    // Closes the serial port, so the object has to live as long as the port is needed.
    ~CCFImpressoraBematech() override;

    std::string GetDiretorioArquivos() override;
    uint32_t GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const override;
    std::string FormataTexto(std::string_view texto) const override;
    bool FechamentoDoDia() override;
    bool AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) override;
    bool VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) override;
    bool CancelarCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) override;
    bool Autenticar(uint8_t linhas, std::string_view texto) override;
    bool AbrirComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                            std::string_view texto) override;
    bool AbrirRelatorioGerencial(uint16_t relatorio) override;
    bool UsaRelatorioGerencial(std::string_view texto, uint16_t relatorio) override;
    bool RelatorioTipo60Analitico() override;
    bool ImprimirLMF(const Intervalo& intervalo, bool simplificada) override;
    bool GerarArquivoLMFEspelho(const Intervalo& intervalo, bool simplificada, const CCFControlePathECF* path,
                                std::string* arquivo) override;
    bool GerarArquivoMFDBinario(const Intervalo& intervalo, const CCFControlePathECF* path,
                                std::string* arquivo) override;
    // Downloads the binary file on the way, but returns only the name of the formatted one.
    bool GerarArquivoMFDEspelho(const Intervalo& intervalo, const CCFControlePathECF* path,
                                std::string* arquivo) override;
    // The simplified flag has no effect here: the same file is asked for either way.
    bool GerarArquivoLMFCotepe(const Intervalo& intervalo, bool simplificada, const CCFControlePathECF* path,
                               std::string* arquivo) override;
    bool GerarArquivoMFDCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                               std::string* arquivo) override;
    bool GerarArquivoTDMCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                               std::string* arquivo) override;
    bool VendaBruta(CURRENCY& valor) override;
    bool GetDescontos(CURRENCY& valor) override;
    bool GetCancelamentos(CURRENCY& valor) override;
    bool DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados) override;
    bool VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado) override;
    bool CodigoNacionalIdentificacaoECF(std::string& codigo) override;
    bool VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) override;
    bool ProgramaRelatoriosGerenciais(const REG_PXPRINT_RELATORIO_GERENCIAL* relatorio) override;
    bool SetNomeAplicativo() override;

protected:
    // Replaces the translation of return codes, since their meaning belongs to this maker's
    // library.
    bool TrataRetorno() override;
    bool DesligaRetornoEstendido();

private:
    // The values go to the library as numbers, so they must not be renumbered.
    enum class ConteudoCotepe : int32_t { MF = 0, MFD = 1, TDM = 2 };

    // A printer that is busy with a long printout does not answer: waits about 25 seconds at most.
    bool AguardaImpressora();
    bool GeraChavesAssinatura(std::string& primeira, std::string& segunda);
    // The type of content tells the library what to write, while tipo only serves to obtain the
    // path. A range that is not of dates is sent as one of counters.
    bool GeraArquivoCotepe(ConteudoCotepe conteudo, const Intervalo& intervalo, const CCFControlePathECF* path,
                           ETipoArquivo tipo, std::string* arquivo);
};
