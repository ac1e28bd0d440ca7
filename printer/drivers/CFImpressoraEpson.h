#pragma once

#include "printer/CFImpressora.h"

// Epson's fiscal printers. The library answers 0 for success, and is then asked for the reason of a failure.
class CCFImpressoraEpson : public CCFImpressora {
public:
    CCFImpressoraEpson();

    std::string GetDiretorioArquivos() override;
    std::string GetPathArquivoRetorno() override;
    uint32_t GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const override;
    std::string FormataTexto(std::string_view texto) const override;
    bool PreparaImpressora() override;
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
    // The four replies of the status function. The first two are 16 characters "0" or "1".
    struct Estado {
        BufferResposta impressora{Buffer(17)}, fiscal{Buffer(17)}, codigo{Buffer(5)}, mensagem{Buffer(101)};
    };

    // By their place in the reply that has them all.
    enum class Contador { COO = 0, CRZ = 1, CRO = 2, GNF = 3, CDC = 4, GRG = 6, CCF = 7, CFC = 8 };

    // What is made from the binary files: a mirror, or the tax office's records of one memory or of both.
    struct Conversao {
        ETipoArquivo tipo;
        bool daMF;
        bool daMFD;
        int32_t espelho;
        int32_t cotepe;
        const char* sufixo;
    };

    // The maker states its buffers in characters, without the terminator.
    static constexpr size_t Buffer(size_t caracteres) { return caracteres + 1; }

    bool TrataRetorno() override;
    uint32_t GetCodigoRetornoImpressora();

    bool InvocaEstado(Estado& estado);
    bool LeEstado(Estado& estado);
    bool GetEstadoHorarioVerao(int32_t* estado);
    // The document is one of the codes below, as the fiscal status shows them.
    bool VerificaDocumentoAberto(std::string_view documento, bool& aberto);
    static constexpr std::string_view kCupom = "0001";
    static constexpr std::string_view kComprovante = "0010";
    static constexpr std::string_view kRelatorio = "0100";

    bool MovimentaCaixa(std::string_view funcao, CURRENCY valor);

    bool LeTrecho(std::string_view funcao, size_t caracteres, int inicio, int tamanho, std::string& texto);
    // A number cut out of a reply that holds others: one that is not digits fails the reading, and gives 0.
    template <class Numero>
    bool LeNumeroDoTrecho(bool leu, const std::string& texto, Numero& numero);
    bool LeDadosImpressora(int inicio, int tamanho, std::string& texto);
    bool LeDataHora(std::string_view funcao, CCFDataEx& dataHora);
    bool LeTotalDoDia(std::string_view funcao, CURRENCY& valor);
    bool LeContador(Contador contador, std::string& texto);
    template <class Numero>
    bool LeContador(Contador contador, Numero& numero);
    bool LeTabela(std::string_view funcao, size_t caracteres, size_t largura, std::vector<std::string>& registros);
    bool LeNomesNaoFiscais(std::vector<std::string>& nomes);  // an unused slot is an empty name
    bool LeUltimaReducao(std::string& texto);                 // true and empty before the first one

    bool FormataIntervalo(const Intervalo& intervalo, std::string* de, std::string* ate);
    bool GetTipoLeituraMF(TipoIntervalo tipo, bool simplificada, bool impressa, int32_t* opcoes);
    bool LeMemoriaFiscal(const Intervalo& intervalo, bool simplificada, const std::string& arquivo);  // none: on paper
    bool BaixaMemorias(const Intervalo& intervalo, const std::string& mf, const std::string& mfd);
    bool Converte(const Conversao& conversao, const Intervalo& intervalo, const CCFControlePathECF* path,
                  std::string* arquivo);
};
