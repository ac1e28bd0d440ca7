/*
 * Declares the driver as overrides of the classic one, which supplies the call helpers, the stored
 * error and the operations not listed here. Callers work through the public operations, which
 * report failure by returning false and leave the reason in the stored error. The private part
 * holds what several of them share: judging return codes, reading the report state, and formatting
 * customers and interval limits.
 */
#pragma once

#include "printer/drivers/CFImpressoraClassica.h"

// Sweda's fiscal printers.
class CCFImpressoraSweda : public CCFImpressoraClassica {
public:
    CCFImpressoraSweda();

    std::string GetDiretorioArquivos() override;
    uint32_t GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const override;
    std::string FormataTexto(std::string_view texto) const override;
    bool PreparaImpressora() override;
    bool GetCOOsUltimaReducaoZ(std::string& primeiro, std::string& ultimo) override;
    bool AberturaDoDia(CURRENCY valor, std::string_view formaPagamento) override;
    bool EfetuaSuprimento(CURRENCY valor, std::string_view formaPagamento, std::string_view mensagem) override;
    bool AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) override;
    bool VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) override;
    bool CancelarCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) override;
    bool AcionaGuilhotina() override;
    bool AbrirComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                            std::string_view texto) override;
    // Both this and FecharRelatorioGerencial ask the printer for the report state first, so
    // calling either twice does no harm to the second call's result.
    bool AbrirRelatorioGerencial(uint16_t relatorio) override;
    bool UsaRelatorioGerencial(std::string_view texto, uint16_t relatorio) override;
    bool FecharRelatorioGerencial() override;
    bool ImprimirLMF(const Intervalo& intervalo, bool simplificada) override;
    // Here arquivo is an output that tells where the library leaves its file; path does not
    // influence it.
    bool GerarArquivoLMFEspelho(const Intervalo& intervalo, bool simplificada, const CCFControlePathECF* path,
                                std::string* arquivo) override;
    bool GerarArquivoLMFCotepe(const Intervalo& intervalo, bool simplificada, const CCFControlePathECF* path,
                               std::string* arquivo) override;
    bool GerarArquivoMFDBinario(const Intervalo& intervalo, const CCFControlePathECF* path,
                                std::string* arquivo) override;
    bool GerarArquivoMFDEspelho(const Intervalo& intervalo, const CCFControlePathECF* path,
                                std::string* arquivo) override;
    bool GerarArquivoMFDCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                               std::string* arquivo) override;
    // Takes the limits as dates, whatever the type in intervalo.
    bool GerarArquivoTDMCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                               std::string* arquivo) override;
    bool GetDescontos(CURRENCY& valor) override;
    bool GetCancelamentos(CURRENCY& valor) override;
    bool NumeroOrdemOperacao(std::string& numero) override;
    bool DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados) override;
    // An abnormal state still returns true, with the details in estado; false means that the state
    // could not be obtained.
    bool VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado) override;
    bool CodigoNacionalIdentificacaoECF(std::string& codigo) override;
    bool VerificarFormasPagamentoMFD(REG_PXPRINT_LISTA_FORMA_PAGAMENTO* formas) override;
    // Gives only the rates that are not zero, each with its code.
    bool VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) override;
    bool ProgramaRelatoriosGerenciais(const REG_PXPRINT_RELATORIO_GERENCIAL* relatorio) override;
    // Not all or nothing: after a failure the earlier rates of the list remain programmed.
    bool ProgramaAliquotas(const REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) override;
    bool ProgramaCaracterAutenticacao(std::string_view caracteres) override;

private:
    // Private here, yet still reached by calls made through the base class, since access is
    // checked on the class named in the call and not on the override.
    bool TrataRetorno() override;
    bool DesligaJanelas();
    // funcao must be a library function that fills two text buffers, ICMS first and ISSQN second.
    bool LeTotalICMSISS(std::string_view funcao, CURRENCY& valor);
    bool RelatorioGerencialAberto(bool& aberto);
    bool ChamaComCliente(std::string_view funcao, const REG_PXPRINT_CUPOM_FISCAL& cupom);

    // A counter that does not fit goes as an empty text, for the library to refuse.
    std::string FormataLimite(uint32_t limite, TipoIntervalo tipo);
    // Limits pass through FormataLimite. An interval without limits is refused, and an empty
    // binario is sent on as it is.
    bool ReproduzMemoria(const char* conteudo, const Intervalo& intervalo, const std::string& arquivo,
                         const std::string& binario);
};
