// The operations that go to the driver with at most a guard or a conversion.
#include "base/money/Moeda.h"
#include "base/text/Texto.h"
#include "printer/CFConexaoImpressora.h"
#include "printer/CFImpressora.h"
#include "printer/FormatoImpressora.h"

namespace {

// Reads a counter whichever way the driver gives it. The parameter type of the method passed in
// sets Lido, so the choice between number and text is made at compile time. A text such as
// "000123" becomes 123; one that is not a number gives 0 and RespostaInvalida. The driver may be
// null.
template <class Lido>
bool LeContador(CCFImpressora* driver, bool (CCFImpressora::*le)(Lido&), uint32_t& numero) {
    // Starts as zero or empty, so that numero has a defined value when there is no driver to fill
    // it.
    Lido lido{};
    const bool leu = driver && (driver->*le)(lido);
    // Must be a compile-time test: the text branch trims lido, which has no meaning for an
    // integer.
    if constexpr (std::is_integral_v<Lido>) {
        numero = static_cast<uint32_t>(lido);
        return leu;
    } else {
        // A counter sent as text is digits; from a damaged one the digits left would make another number.
        const std::string texto = Apara(lido);
        const bool valido = FormatoImpressora::EhNumeroDaResposta(texto);
        numero = valido ? ConverteTextoParaInteiro(texto) : 0;
        // The read's own result comes first, so a failed read keeps the error that the driver set
        // and is not turned into RespostaInvalida. It also keeps a null driver from being used.
        return leu && (valido || driver->SetErro(ErroImpressora::RespostaInvalida));
    }
}

}  // namespace

// Gives a size and not a success flag, so 0 is the answer without a driver.
uint32_t CCFConexaoImpressora::GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const {
    return m_driver ? m_driver->GetTamanhoInformacaoImpressora(tipo) : 0;
}

// The pattern of the plain operations below: without a driver the answer is false, and
// GetCodigoUltimoErro then gives ImpressoraNaoConfigurada. Otherwise the driver's answer is passed
// on unchanged.
bool CCFConexaoImpressora::SetConfiguracao(const REG_PXPRINT_CONFIG_IMPRESSORA& configuracao) {
    return m_driver && m_driver->SetConfiguracao(configuracao);
}

bool CCFConexaoImpressora::GetConfiguracao(REG_PXPRINT_CONFIG_IMPRESSORA* configuracao) {
    return m_driver && m_driver->GetConfiguracao(configuracao);
}

// Neither the power nor the paper is tested here, unlike for the management reports, so such
// trouble shows up through the driver's own error.
bool CCFConexaoImpressora::LeituraX() {
    return m_driver && m_driver->LeituraX();
}

bool CCFConexaoImpressora::ReducaoZ(CCFDataEx dataHora) {
    return m_driver && m_driver->ReducaoZ(dataHora);
}

// The message goes on as it came; FecharCupom, by contrast, runs its message through FormataTexto
// first.
bool CCFConexaoImpressora::EfetuaSuprimento(CURRENCY valor, std::string_view formaPagamento,
                                            std::string_view mensagem) {
    return m_driver && m_driver->EfetuaSuprimento(valor, formaPagamento, mensagem);
}

bool CCFConexaoImpressora::EfetuaSangria(CURRENCY valor, std::string_view mensagem) {
    return m_driver && m_driver->EfetuaSangria(valor, mensagem);
}

// Tests that the printer is on but not that a coupon is open; that is left to the driver. The
// power test also covers a missing driver.
bool CCFConexaoImpressora::CancelarItem(uint16_t item) {
    return VerificarImpressoraLigada() && m_driver->CancelarItem(item);
}

// Without a driver item keeps the value that the caller gave it, so the answer must be looked at
// before the number.
bool CCFConexaoImpressora::NumeroUltimoItemVendido(uint16_t& item) {
    return m_driver && m_driver->NumeroUltimoItemVendido(item);
}

bool CCFConexaoImpressora::AcrescimoDescontoItem(const REG_PXPRINT_ACRESC_DESC_ITEM_CF& ajuste) {
    return m_driver && m_driver->AcrescimoDescontoItem(ajuste);
}

bool CCFConexaoImpressora::SubTotal(CURRENCY& valor) {
    return m_driver && m_driver->SubTotal(valor);
}

// Paper and coupon state are not looked at here, so an end of paper does not stop the request from
// reaching the driver.
bool CCFConexaoImpressora::CancelarCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) {
    return VerificarImpressoraLigada() && m_driver->CancelarCupom(cupom);
}

bool CCFConexaoImpressora::GetValorPagoCupomAberto(CURRENCY& valor) {
    return m_driver && m_driver->GetValorPagoCupomAberto(valor);
}

bool CCFConexaoImpressora::Autenticar(uint8_t linhas, std::string_view texto) {
    return m_driver && m_driver->Autenticar(linhas, texto);
}

bool CCFConexaoImpressora::AcionaGaveta() {
    return m_driver && m_driver->AcionaGaveta();
}

// The pointer is handed on without a test, as in the other operations here that take one.
bool CCFConexaoImpressora::VerificaEstadoGaveta(uint8_t* aberta) {
    return m_driver && m_driver->VerificaEstadoGaveta(aberta);
}

bool CCFConexaoImpressora::AcionaGuilhotina() {
    return m_driver && m_driver->AcionaGuilhotina();
}

bool CCFConexaoImpressora::ImprimeCheque(const REG_PXPRINT_DADOS_CHEQUE* cheque) {
    return m_driver && m_driver->ImprimeCheque(cheque);
}

// Asks first whether the printer is on and then reads its status for the paper. The coupon state
// is not part of the test, since VerificaFimPapel looks at the paper alone. Both tests are false
// without a driver, so the call after them may use m_driver.
bool CCFConexaoImpressora::AbrirComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                                              std::string_view texto) {
    return VerificarImpressoraLigada() && VerificaFimPapel() &&
           m_driver->AbrirComprovanteNaoFiscalVinculado(comprovante, texto);
}

// The two tests are repeated for each piece of text, so paper that ends between two calls is
// noticed before the next piece is sent.
bool CCFConexaoImpressora::UsaComprovanteNaoFiscalVinculadoTEF(std::string_view texto) {
    return VerificarImpressoraLigada() && VerificaFimPapel() && m_driver->UsaComprovanteNaoFiscalVinculadoTEF(texto);
}

bool CCFConexaoImpressora::FecharComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                                               std::string_view texto) {
    return VerificarImpressoraLigada() && VerificaFimPapel() &&
           m_driver->FecharComprovanteNaoFiscalVinculado(comprovante, texto);
}

bool CCFConexaoImpressora::AbrirRelatorioGerencial(uint16_t relatorio) {
    return VerificarImpressoraLigada() && VerificaFimPapel() && m_driver->AbrirRelatorioGerencial(relatorio);
}

// Unlike opening and closing the report, sending text makes no test of power or paper. Paper that
// ends in the middle is seen here only if the driver reports it.
bool CCFConexaoImpressora::UsaRelatorioGerencial(std::string_view texto, uint16_t relatorio) {
    return m_driver && m_driver->UsaRelatorioGerencial(texto, relatorio);
}

// With the paper out the driver is not asked to close the report, so the caller has to ask again
// once there is paper.
bool CCFConexaoImpressora::FecharRelatorioGerencial() {
    return VerificarImpressoraLigada() && VerificaFimPapel() && m_driver->FecharRelatorioGerencial();
}

bool CCFConexaoImpressora::RelatorioTipo60Analitico() {
    return m_driver && m_driver->RelatorioTipo60Analitico();
}

bool CCFConexaoImpressora::RelatorioTipo60Mestre() {
    return m_driver && m_driver->RelatorioTipo60Mestre();
}

bool CCFConexaoImpressora::ImprimeConfiguracoesImpressora() {
    return m_driver && m_driver->ImprimeConfiguracoesImpressora();
}

// The braces build the driver's interval from the two ends and their kind, in that order. The ends
// are not compared, so a first above the last reaches the driver as it is.
bool CCFConexaoImpressora::ImprimirLMF(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo, bool simplificada) {
    return m_driver && m_driver->ImprimirLMF({primeiro, ultimo, tipo}, simplificada);
}

// The interval is packed as in ImprimirLMF, while path and arquivo go on untouched; the driver
// decides the file's name and fills arquivo.
bool CCFConexaoImpressora::GerarArquivoLMFBinario(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo,
                                                  bool simplificada, const CCFControlePathECF* path,
                                                  std::string* arquivo) {
    return m_driver && m_driver->GerarArquivoLMFBinario({primeiro, ultimo, tipo}, simplificada, path, arquivo);
}

bool CCFConexaoImpressora::GerarArquivoLMFEspelho(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo,
                                                  bool simplificada, const CCFControlePathECF* path,
                                                  std::string* arquivo) {
    return m_driver && m_driver->GerarArquivoLMFEspelho({primeiro, ultimo, tipo}, simplificada, path, arquivo);
}

bool CCFConexaoImpressora::GerarArquivoLMFCotepe(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo,
                                                 bool simplificada, const CCFControlePathECF* path,
                                                 std::string* arquivo) {
    return m_driver && m_driver->GerarArquivoLMFCotepe({primeiro, ultimo, tipo}, simplificada, path, arquivo);
}

// The detail memory has no simplified form, so the files made from it take an interval but no such
// flag.
bool CCFConexaoImpressora::GerarArquivoMFDBinario(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo,
                                                  const CCFControlePathECF* path, std::string* arquivo) {
    return m_driver && m_driver->GerarArquivoMFDBinario({primeiro, ultimo, tipo}, path, arquivo);
}

bool CCFConexaoImpressora::GerarArquivoMFDEspelho(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo,
                                                  const CCFControlePathECF* path, std::string* arquivo) {
    return m_driver && m_driver->GerarArquivoMFDEspelho({primeiro, ultimo, tipo}, path, arquivo);
}

bool CCFConexaoImpressora::GerarArquivoMFDCotepe(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo,
                                                 const CCFControlePathECF* path, std::string* arquivo) {
    return m_driver && m_driver->GerarArquivoMFDCotepe({primeiro, ultimo, tipo}, path, arquivo);
}

bool CCFConexaoImpressora::GerarArquivoTDMCotepe(uint32_t primeiro, uint32_t ultimo, TipoIntervalo tipo,
                                                 const CCFControlePathECF* path, std::string* arquivo) {
    return m_driver && m_driver->GerarArquivoTDMCotepe({primeiro, ultimo, tipo}, path, arquivo);
}

// Takes no interval: the driver is asked for the whole memory, and the caller has no ends to work
// out.
bool CCFConexaoImpressora::GerarArquivoLMFBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) {
    return m_driver && m_driver->GerarArquivoLMFBinarioTotal(path, arquivo);
}

bool CCFConexaoImpressora::GerarArquivoMFDBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) {
    return m_driver && m_driver->GerarArquivoMFDBinarioTotal(path, arquivo);
}

// Amounts come straight from the driver with no check like the one that LeContador makes for
// counters.
bool CCFConexaoImpressora::GrandeTotal(CURRENCY& valor) {
    return m_driver && m_driver->GrandeTotal(valor);
}

bool CCFConexaoImpressora::VendaBruta(CURRENCY& valor) {
    return m_driver && m_driver->VendaBruta(valor);
}

bool CCFConexaoImpressora::GetDescontos(CURRENCY& valor) {
    return m_driver && m_driver->GetDescontos(valor);
}

bool CCFConexaoImpressora::GetCancelamentos(CURRENCY& valor) {
    return m_driver && m_driver->GetCancelamentos(valor);
}

// Passes the bare pointer without a test, because LeContador accepts null. If the driver's method
// changed between number and text, this line would stay the same and the right branch would be
// taken.
bool CCFConexaoImpressora::NumeroOrdemOperacao(uint32_t& numero) {
    return LeContador(m_driver.get(), &CCFImpressora::NumeroOrdemOperacao, numero);
}

bool CCFConexaoImpressora::NumeroCupomFiscal(uint32_t& numero) {
    return LeContador(m_driver.get(), &CCFImpressora::NumeroCupomFiscal, numero);
}

bool CCFConexaoImpressora::NumeroComprovanteCredito(uint32_t& numero) {
    return LeContador(m_driver.get(), &CCFImpressora::NumeroComprovanteCredito, numero);
}

bool CCFConexaoImpressora::NumeroIntervencoesTecnicas(uint32_t& numero) {
    return LeContador(m_driver.get(), &CCFImpressora::NumeroIntervencoesTecnicas, numero);
}

bool CCFConexaoImpressora::NumeroOperacoesNaoFiscais(uint32_t& numero) {
    return LeContador(m_driver.get(), &CCFImpressora::NumeroOperacoesNaoFiscais, numero);
}

bool CCFConexaoImpressora::NumeroCuponsCancelados(uint32_t& numero) {
    return LeContador(m_driver.get(), &CCFImpressora::NumeroCuponsCancelados, numero);
}

// As with the other counters read through LeContador, a text reply that is not a number sets
// numero to 0 and answers false.
bool CCFConexaoImpressora::NumeroReducoesZ(uint32_t& numero) {
    return LeContador(m_driver.get(), &CCFImpressora::NumeroReducoesZ, numero);
}

// Does not go through LeContador: the driver fills numero itself. Without a driver numero is
// therefore left alone, where the other counters set it to 0.
bool CCFConexaoImpressora::NumeroRelatoriosGerenciais(uint32_t& numero) {
    return m_driver && m_driver->NumeroRelatoriosGerenciais(numero);
}

bool CCFConexaoImpressora::DataHoraAtualImpressora(CCFDataEx& dataHora) {
    return m_driver && m_driver->DataHoraAtualImpressora(dataHora);
}

bool CCFConexaoImpressora::DataUltimoMovimento(CCFDataEx& data) {
    return m_driver && m_driver->DataUltimoMovimento(data);
}

// DataMovimentoUltimaRDZ also calls this, when the driver gives it no movement date.
bool CCFConexaoImpressora::DataHoraUltimaReducaoZ(CCFDataEx& dataHora) {
    return m_driver && m_driver->DataHoraUltimaReducaoZ(dataHora);
}

bool CCFConexaoImpressora::DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados) {
    return m_driver && m_driver->DadosUltimaReducaoZ(dados);
}

// True implies that there is a driver. Operations that put this first in their condition count on
// that and use m_driver without a test of their own, so the order must be kept.
bool CCFConexaoImpressora::VerificarImpressoraLigada() {
    return m_driver && m_driver->VerificarImpressoraLigada();
}

// The status read behind PodeImprimirECF, VerificaFimPapel and the check after setting summer
// time. Like VerificarImpressoraLigada, it is false without a driver, which lets those callers use
// m_driver after it.
bool CCFConexaoImpressora::VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado) {
    return m_driver && m_driver->VerificaEstadoImpressora(estado);
}

// Fills the same kind of record as VerificaEstadoImpressora through another driver call; the tests
// made before printing do not use it.
bool CCFConexaoImpressora::FlagsFiscais(REG_PXPRINT_STATUS_IMPRESSORA& estado) {
    return m_driver && m_driver->FlagsFiscais(estado);
}

// The text is passed on as the driver gives it, with none of the trimming that
// MarcaModeloTipoImpressora does.
bool CCFConexaoImpressora::NumeroCaixa(std::string& numero) {
    return m_driver && m_driver->NumeroCaixa(numero);
}

bool CCFConexaoImpressora::NumeroLoja(std::string& numero) {
    return m_driver && m_driver->NumeroLoja(numero);
}

bool CCFConexaoImpressora::NumeroSerie(std::string& numero) {
    return m_driver && m_driver->NumeroSerie(numero);
}

bool CCFConexaoImpressora::VerificaTipoImpressora(uint16_t& tipo) {
    return m_driver && m_driver->VerificaTipoImpressora(tipo);
}

bool CCFConexaoImpressora::VerificaTipoImpressoraSrt(std::string& tipo) {
    return m_driver && m_driver->VerificaTipoImpressoraSrt(tipo);
}

bool CCFConexaoImpressora::VersaoFirmware(std::string& versao) {
    return m_driver && m_driver->VersaoFirmware(versao);
}

bool CCFConexaoImpressora::CodigoNacionalIdentificacaoECF(std::string& codigo) {
    return m_driver && m_driver->CodigoNacionalIdentificacaoECF(codigo);
}

bool CCFConexaoImpressora::DataHoraSoftwareBasico(CCFDataEx* dataHora) {
    return m_driver && m_driver->DataHoraSoftwareBasico(dataHora);
}

bool CCFConexaoImpressora::VerificaModoOperacao(uint8_t* modo) {
    return m_driver && m_driver->VerificaModoOperacao(modo);
}

bool CCFConexaoImpressora::IndicadorMFAdicional(uint8_t& indicador) {
    return m_driver && m_driver->IndicadorMFAdicional(indicador);
}

bool CCFConexaoImpressora::VerificarFormasPagamentoMFD(REG_PXPRINT_LISTA_FORMA_PAGAMENTO* formas) {
    return m_driver && m_driver->VerificarFormasPagamentoMFD(formas);
}

bool CCFConexaoImpressora::VerificaTotalizadoresNaoFiscais(std::vector<std::string>* nomes) {
    return m_driver && m_driver->VerificaTotalizadoresNaoFiscais(nomes);
}

bool CCFConexaoImpressora::VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) {
    return m_driver && m_driver->VerificaAliquotas(aliquotas);
}

// The public form with the driver test. ProgramaRelatoriosGerenciais asks the driver directly, as
// its caller has already made that test.
bool CCFConexaoImpressora::VerificaRelatoriosGerenciais(REG_PXPRINT_LISTA_RELATORIO_GERENCIAL* relatorios) {
    return m_driver && m_driver->VerificaRelatoriosGerenciais(relatorios);
}

// The list is not checked here against what the printer already holds, unlike the PAF reports,
// which are compared by name before they are sent.
bool CCFConexaoImpressora::ProgramaAliquotas(const REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) {
    return m_driver && m_driver->ProgramaAliquotas(aliquotas);
}

bool CCFConexaoImpressora::ProgramaFormaPagamento(std::string_view nome, bool vinculada) {
    return m_driver && m_driver->ProgramaFormaPagamento(nome, vinculada);
}

bool CCFConexaoImpressora::ProgramaCaracterAutenticacao(std::string_view caracteres) {
    return m_driver && m_driver->ProgramaCaracterAutenticacao(caracteres);
}

// Here a refusal reaches the caller; AberturaDoDia calls the driver's method directly and goes on
// whatever it answers.
bool CCFConexaoImpressora::SetNomeAplicativo() {
    return m_driver && m_driver->SetNomeAplicativo();
}
