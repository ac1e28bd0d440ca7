#pragma once

#include "printer/CFImpressora.h"

// Daruma's fiscal printers. The library finds the printer by its own settings, and names the files that it writes.
class CCFImpressoraDaruma : public CCFImpressora {
public:
    CCFImpressoraDaruma();

    std::string GetDiretorioArquivos() override;
    std::string GetPathArquivoRetorno() override;
    uint32_t GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const override;
    bool AbrePorta() override;
    bool FechaPorta() override;
    bool SetConfiguracao(const REG_PXPRINT_CONFIG_IMPRESSORA& configuracao) override;
    bool GetConfiguracao(REG_PXPRINT_CONFIG_IMPRESSORA* configuracao) override;
    bool AberturaDoDia(CURRENCY valor, std::string_view formaPagamento) override;
    bool FechamentoDoDia() override;
    bool LeituraX() override;
    bool ReducaoZ(CCFDataEx dataHora) override;
    bool EfetuaSuprimento(CURRENCY valor, std::string_view formaPagamento, std::string_view mensagem) override;
    bool EfetuaSangria(CURRENCY valor, std::string_view mensagem) override;
    bool AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) override;
    bool VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) override;
    bool CancelarItem(uint16_t item) override;
    bool NumeroUltimoItemVendido(uint16_t& item) override;
    bool AcrescimoDescontoItem(const REG_PXPRINT_ACRESC_DESC_ITEM_CF& ajuste) override;
    bool SubTotal(CURRENCY& valor) override;
    bool FecharCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom, const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos,
                     std::string_view mensagem) override;
    bool CancelarCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) override;
    bool GetValorPagoCupomAberto(CURRENCY& valor) override;
    bool AcionaGaveta() override;
    bool VerificaEstadoGaveta(uint8_t* aberta) override;
    bool AcionaGuilhotina() override;
    bool ImprimeCheque(const REG_PXPRINT_DADOS_CHEQUE* cheque) override;
    bool AbrirComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                            std::string_view texto) override;
    bool UsaComprovanteNaoFiscalVinculadoTEF(std::string_view texto) override;
    bool FecharComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                             std::string_view texto) override;
    bool AbrirRelatorioGerencial(uint16_t relatorio) override;
    bool UsaRelatorioGerencial(std::string_view texto, uint16_t relatorio) override;
    bool FecharRelatorioGerencial() override;
    bool ImprimirLMF(const Intervalo& intervalo, bool simplificada) override;
    bool GerarArquivoLMFBinario(const Intervalo& intervalo, bool simplificada, const CCFControlePathECF* path,
                                std::string* arquivo) override;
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
    bool GerarArquivoTDMCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                               std::string* arquivo) override;
    bool GerarArquivoLMFBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) override;
    bool GerarArquivoMFDBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) override;
    bool GrandeTotal(CURRENCY& valor) override;
    bool VendaBruta(CURRENCY& valor) override;
    bool GetDescontos(CURRENCY& valor) override;
    bool GetCancelamentos(CURRENCY& valor) override;
    bool NumeroOrdemOperacao(std::string& numero) override;
    bool NumeroCupomFiscal(std::string& numero) override;
    bool NumeroComprovanteCredito(uint32_t& numero) override;
    bool NumeroIntervencoesTecnicas(uint16_t& numero) override;
    bool NumeroOperacoesNaoFiscais(int32_t& numero) override;
    bool NumeroCuponsCancelados(uint16_t& numero) override;
    bool NumeroReducoesZ(uint16_t& numero) override;
    bool NumeroRelatoriosGerenciais(uint32_t& numero) override;
    bool DataHoraAtualImpressora(CCFDataEx& dataHora) override;
    bool DataUltimoMovimento(CCFDataEx& data) override;
    bool DataHoraUltimaReducaoZ(CCFDataEx& dataHora) override;
    bool DataMovimentoUltimaRDZ(CCFDataEx& data) override;
    bool DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados) override;
    bool VerificarImpressoraLigada() override;
    bool VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado) override;
    bool FlagsFiscais(REG_PXPRINT_STATUS_IMPRESSORA& estado) override;
    bool NumeroCaixa(std::string& numero) override;
    bool NumeroLoja(std::string& numero) override;
    bool NumeroSerie(std::string& numero) override;
    bool VerificaTipoImpressoraSrt(std::string& tipo) override;
    bool VersaoFirmware(std::string& versao) override;
    bool CodigoNacionalIdentificacaoECF(std::string& codigo) override;
    bool MarcaModeloTipoImpressora(std::string& marca, std::string& modelo, std::string& tipo) override;
    bool DataHoraSoftwareBasico(CCFDataEx* dataHora) override;
    bool VerificaModoOperacao(uint8_t* modo) override;
    bool IndicadorMFAdicional(uint8_t& indicador) override;
    bool VerificarFormasPagamentoMFD(REG_PXPRINT_LISTA_FORMA_PAGAMENTO* formas) override;
    bool VerificaTotalizadoresNaoFiscais(std::vector<std::string>* nomes) override;
    bool VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) override;
    bool VerificaRelatoriosGerenciais(REG_PXPRINT_LISTA_RELATORIO_GERENCIAL* relatorios) override;
    bool ProgramaRelatoriosGerenciais(const REG_PXPRINT_RELATORIO_GERENCIAL* relatorio) override;
    bool ProgramaAliquotas(const REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) override;
    bool ProgramaFormaPagamento(std::string_view nome, bool vinculada) override;
    bool ProgramaArredondamento() override;
    bool ProgramaTruncamento() override;
    bool ProgramaHorarioVerao(bool ligado) override;
    bool SetNomeAplicativo() override;

private:
    // What the library can be asked by number, and the size of the reply's buffer.
    struct Informacao {
        int numero;
        size_t tamanho;
    };
    static constexpr Informacao kSerie{78, 22};  // followed by the letter of an additional fiscal memory
    static constexpr Informacao kTipo{79, 8};

    bool TrataRetorno() override;
    bool TrataErroEstendido();

    bool AlteraValorRegistro(const char* chave, std::string_view valor);
    bool LeValorRegistro(const char* secao, const char* chave, std::string& valor);
    bool Cadastra(const char* tabela, const std::string& texto);

    // A text as it came; the same, trimmed; a counter, or money with two implied decimals.
    bool LeInformacao(Informacao informacao, std::string& texto);
    bool LeInformacaoAparada(Informacao informacao, std::string& texto);
    template <class Numero>
    bool LeInformacaoNumerica(Informacao informacao, Numero& numero);
    bool LeTotalDoDia(int informacaoICMS, int informacaoISSQN, CURRENCY& valor);
    bool DataHoraInicialMemoria(CCFDataEx* dataHora);

    bool LeMemoriaFiscal(const Intervalo& intervalo, bool simplificada, const char* destino);
    bool FormataCOOs(const Intervalo& intervalo, std::string& primeiro, std::string& ultimo);
    // `memoria` is "MF", "MFD" or "TDM", as the library's functions and files name them.
    bool GeraCotepe(const std::string& memoria, const Intervalo& intervalo, std::string* arquivo);
    bool GeraRelatorio(const std::string& memoria, uint32_t primeiroDia, uint32_t ultimoDia, std::string* arquivo);
    bool GeraMemoriaInteira(const std::string& memoria, std::string* arquivo);
    // The file of that name in a folder of the library's settings; false when the folder cannot be read.
    bool LocalizaArquivo(const char* pasta, std::string_view nome, std::string* arquivo);
};
