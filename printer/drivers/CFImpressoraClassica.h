#pragma once

#include "printer/CFImpressora.h"

// What the drivers of Bematech, Elgin and Sweda share: their libraries have, after the maker's prefix, nearly the same
// functions. An operation is here when at least two of the three do it alike; the third overrides it.
class CCFImpressoraClassica : public CCFImpressora {
public:
    std::string GetPathArquivoRetorno() override;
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
    bool CancelarItem(uint16_t item) override;
    bool NumeroUltimoItemVendido(uint16_t& item) override;
    bool AcrescimoDescontoItem(const REG_PXPRINT_ACRESC_DESC_ITEM_CF& ajuste) override;
    bool SubTotal(CURRENCY& valor) override;
    bool FecharCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom, const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos,
                     std::string_view mensagem) override;
    bool GetValorPagoCupomAberto(CURRENCY& valor) override;
    bool Autenticar(uint8_t linhas, std::string_view texto) override;
    bool AcionaGaveta() override;
    bool VerificaEstadoGaveta(uint8_t* aberta) override;
    bool AcionaGuilhotina() override;
    bool ImprimeCheque(const REG_PXPRINT_DADOS_CHEQUE* cheque) override;
    bool UsaComprovanteNaoFiscalVinculadoTEF(std::string_view texto) override;
    bool FecharComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                             std::string_view texto) override;
    bool FecharRelatorioGerencial() override;
    bool RelatorioTipo60Analitico() override;
    bool RelatorioTipo60Mestre() override;
    bool ImprimeConfiguracoesImpressora() override;
    bool GerarArquivoLMFBinario(const Intervalo& intervalo, bool simplificada, const CCFControlePathECF* path,
                                std::string* arquivo) override;
    bool GerarArquivoLMFBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) override;
    bool GerarArquivoMFDBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) override;
    bool GrandeTotal(CURRENCY& valor) override;
    bool VendaBruta(CURRENCY& valor) override;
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
    bool VerificarImpressoraLigada() override;
    bool VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado) override;
    bool FlagsFiscais(REG_PXPRINT_STATUS_IMPRESSORA& estado) override;
    bool NumeroCaixa(std::string& numero) override;
    bool NumeroLoja(std::string& numero) override;
    bool NumeroSerie(std::string& numero) override;
    bool VerificaTipoImpressora(uint16_t& tipo) override;
    bool VerificaTipoImpressoraSrt(std::string& tipo) override;
    bool VersaoFirmware(std::string& versao) override;
    bool MarcaModeloTipoImpressora(std::string& marca, std::string& modelo, std::string& tipo) override;
    bool DataHoraSoftwareBasico(CCFDataEx* dataHora) override;
    bool IndicadorMFAdicional(uint8_t& indicador) override;
    bool VerificaModoOperacao(uint8_t* modo) override;
    bool VerificarFormasPagamentoMFD(REG_PXPRINT_LISTA_FORMA_PAGAMENTO* formas) override;
    bool VerificaTotalizadoresNaoFiscais(std::vector<std::string>* nomes) override;
    bool VerificaRelatoriosGerenciais(REG_PXPRINT_LISTA_RELATORIO_GERENCIAL* relatorios) override;
    bool ProgramaAliquotas(const REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) override;
    bool ProgramaFormaPagamento(std::string_view nome, bool vinculada) override;
    bool ProgramaCaracterAutenticacao(std::string_view caracteres) override;
    bool ProgramaArredondamento() override;
    bool ProgramaTruncamento() override;
    bool ProgramaHorarioVerao(bool ligado) override;
    bool SetNomeAplicativo() override;

protected:
    // Reply buffers whose sizes differ between the makers' libraries; each size counts the terminating zero.
    struct TamanhosResposta {
        size_t grandeTotal = 20, contadorCupom = 10, versao = 8, truncamento = 4, gravacao = 22, gravacaoAdicional = 12,
               relatorios = 680;
    };

    CCFImpressoraClassica(std::string_view biblioteca, std::string prefixo);
    CCFImpressoraClassica(std::string_view biblioteca, std::string prefixo, TamanhosResposta tamanhos);

    // In the reply of DadosUltimaReducaoMFD.
    static constexpr size_t kPedacoValoresNaoFiscais = 29;

    // The bounds of a reading of the detail memory, as DownloadMFD and FormatoDadosMFD take them.
    struct FaixaMFD {
        std::string tipo, primeiro, ultimo;
    };

    // The key "Path" of the library's settings file beside the running program; else the installation folder.
    static std::string LeDiretorioDoIni(std::string_view arquivo);

    // A reply split at commas whose every piece is digits, such as a list of rates, where a piece's position is its
    // number; any other fails, and leaves it empty.
    bool LePedacosNumericos(std::string_view funcao, size_t tamanho, std::vector<std::string>& pedacos);
    // A counter that the facade reads as a number from its text, such as the COO: a reply that is not one fails.
    bool LeContadorTexto(std::string_view funcao, size_t tamanho, std::string& numero);
    // Replies of six digits each; any other fails and leaves the output as it was.
    bool LeData(std::string_view funcao, CCFDataEx& data);
    bool LeDataHora(std::string_view funcao, CCFDataEx& dataHora);

    // Fills the record from the status bytes, and then from the fiscal flags.
    bool CompletaEstado(int32_t st1, int32_t st2, REG_PXPRINT_STATUS_IMPRESSORA& estado);

    // The older way to close a coupon, with surcharge and discount as one amount and no instalments.
    bool IniciaFechamento(const REG_PXPRINT_CUPOM_FISCAL& cupom);
    bool PagaETermina(const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos, std::string_view mensagem);

    // Clears the record and fills all that DadosUltimaReducaoMFD tells, but for the non-fiscal totalisers. A reply that
    // lacks a piece that it reads, or has one that is not digits, fails and leaves the record clear.
    bool LeUltimaReducao(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z& dados, std::vector<std::string>& pedacos);
    bool LeCOOs(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z& dados);

    bool AbreVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante, int larguraForma, int larguraDocumento);
    bool LeFormasPagamento(std::string_view funcao, size_t tamanho, size_t larguraValor,
                           REG_PXPRINT_LISTA_FORMA_PAGAMENTO& formas);

    // Calls the function of that name that takes dates, or the one that takes reductions.
    bool LeMemoriaFiscal(const std::string& funcao, const Intervalo& intervalo, const char* modo, bool comZeros);

    // Refuses a range of reductions. A COO that is too wide is refused too, or else goes as an empty text.
    bool MontaFaixaMFD(const Intervalo& intervalo, std::string_view separadorData, bool recusaCOOLongo,
                       FaixaMFD& faixa);
    // Also removes the download of the range, a work file.
    bool FormataMFD(const std::string& binario, const FaixaMFD& faixa, const CCFControlePathECF* path,
                    std::string* arquivo);
    // A file that the library wrote on the way to another: no file of the system's, and unsigned.
    static void RemoveArquivoTrabalho(const std::string& arquivo);

private:
    const TamanhosResposta m_tamanhos;
};
