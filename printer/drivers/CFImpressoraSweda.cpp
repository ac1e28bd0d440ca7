/*
 * Runs the printer through CONVECF.dll: each operation turns its arguments into the texts that the
 * library takes, passes them by name to the call helpers of the classic driver and gives back
 * whether it worked. Return codes are judged by one table, and replies come back in sized buffers
 * that are checked or converted before the caller sees them. The steps of an operation are chained
 * with &&, so a value that cannot be formatted or a stage that fails keeps the later commands from
 * being sent. The file readings mostly work in two stages, a binary download and then a conversion
 * that is given the interval.
 */
#include "printer/drivers/CFImpressoraSweda.h"

#include <algorithm>

#include "printer/FormatoImpressora.h"
#include "printer/drivers/LeituraReducaoZ.h"

using namespace FormatoImpressora;

namespace {

// Has a name of its own because VerificaEstadoImpressora accepts this code as a good reading,
// while the table below makes it a refused command for the other calls.
constexpr int32_t kEstadoAnormal = -27;

// Only 1 means success; 0 is a communication failure, so a return value must not be tested as a
// plain truth value.
constexpr RetornoFabricante kRetornos[] = {
    {1, ErroImpressora::Nenhum},
    {0, ErroImpressora::Comunicacao},
    {-1, ErroImpressora::Fabricante37},
    {-2, ErroImpressora::ParametroInvalido},
    {-3, ErroImpressora::AliquotaNaoProgramada},
    {-4, ErroImpressora::Fabricante36},
    {-6, ErroImpressora::Fabricante39},
    {-7, ErroImpressora::BancoNaoCadastrado},
    {-8, ErroImpressora::ArquivoRetorno},
    {-9, ErroImpressora::Fabricante38},
    {-10, ErroImpressora::Fabricante34},
    {-11, ErroImpressora::Fabricante35},
    {-24, ErroImpressora::FormaPagamentoNaoProgramada},
    {-25, ErroImpressora::TotalizadorInvalido},
    {kEstadoAnormal, ErroImpressora::ComandoRecusado},
    {-30, ErroImpressora::NaoSuportado},
    {-36, ErroImpressora::PagamentoIncompleto},
};

// What ReproduzirMemoriaFiscalMFD writes.
constexpr char kUmaMemoria[] = "2";
constexpr char kTDM[] = "3";

// Shared by the printed reading and the one written to a file, so that both ask for the same form
// with the same letter.
const char* ModoLeitura(bool simplificada) {
    return simplificada ? "S" : "C";
}

}  // namespace

// Designated initialisers must follow the order in which the structure declares its members; a new
// one has to be put in its place, not at the end.
CCFImpressoraSweda::CCFImpressoraSweda()
    : CCFImpressoraClassica("CONVECF.dll", "ECF_",
                            {.grandeTotal = 19,
                             .contadorCupom = 7,
                             .versao = 7,
                             .truncamento = 2,
                             .gravacao = 21,
                             .gravacaoAdicional = 6,
                             .relatorios = 660}) {}

// Judges m_retorno, which holds the code of the latest call only, so it has to run before another
// call replaces it.
bool CCFImpressoraSweda::TrataRetorno() {
    return SetErro(ErroDoRetorno(kRetornos, m_retorno));
}

// A failed reading gives an empty text instead of whatever the reply left in pasta, so that no
// partial path is used as a folder.
std::string CCFImpressoraSweda::GetDiretorioArquivos() {
    std::string pasta;
    return LeResposta("RetornaPath", 512, pasta) ? pasta : std::string();
}

uint32_t CCFImpressoraSweda::GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const {
    return TamanhoDaInformacao(tipo, 15, 1024);
}

// The tags become control sequences: byte 16 followed by B turns bold on, and byte 16 followed by
// N ends it. The octal escape stops after three digits, so the letter stays a character of its
// own; written as a hexadecimal escape, \x10B would take the B as one more digit.
std::string CCFImpressoraSweda::FormataTexto(std::string_view texto) const {
    return Substitui(Substitui(texto, "<b>", "\020B"), "</b>", "\020N");
}

bool CCFImpressoraSweda::DesligaJanelas() {
    return Chama("LigaDesligaJanelas", "0", "0");
}

bool CCFImpressoraSweda::PreparaImpressora() {
    return DesligaJanelas();
}

// The amount is formatted first, and when that fails the day is not opened. The name of the
// payment form is cut to 15 characters.
bool CCFImpressoraSweda::AberturaDoDia(CURRENCY valor, std::string_view formaPagamento) {
    std::string texto;
    return FormataValorLimitado(valor, texto) && Chama("AberturaDoDia", texto, Esquerda(formaPagamento, 15));
}

// The message has no parameter name because this command takes only the amount and the payment
// form; a text given by the caller is not printed.
bool CCFImpressoraSweda::EfetuaSuprimento(CURRENCY valor, std::string_view formaPagamento, std::string_view) {
    return Chama("Suprimento", FormataValor(valor), Esquerda(formaPagamento, 15));
}

// Opening and cancelling a receipt take the same three customer texts in the same order, so the
// widths of 20, 30 and 80 characters are kept here once for both.
bool CCFImpressoraSweda::ChamaComCliente(std::string_view funcao, const REG_PXPRINT_CUPOM_FISCAL& cupom) {
    return Chama(funcao, TruncaTexto(cupom.szCpfCnpjCliente, 20), TruncaTexto(cupom.szNomeCliente, 30),
                 TruncaTexto(cupom.szEnderecoCliente, 80));
}

bool CCFImpressoraSweda::AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) {
    return ChamaComCliente("AbreCupomMFD", cupom);
}

bool CCFImpressoraSweda::CancelarCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) {
    return ChamaComCliente("CancelaCupomMFD", cupom);
}

// The three numbers are formatted before the call, so an item with a price, quantity or discount
// that FormataDigitos refuses is never sent. Code, description and unit are cut to their widths
// instead, so a long text does not stop the sale.
bool CCFImpressoraSweda::VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) {
    // The library's arguments go by position. Surcharge and department have fixed values here, but
    // leaving one out would move the arguments after it.
    constexpr char kSemAcrescimo[] = "0";
    constexpr char kDepartamento[] = "00";
    std::string preco, quantidade, desconto;
    return FormataDigitos(item.vValorUnitario, preco, 3, 9) && FormataDigitos(item.vQuantidade, quantidade, 3, 7) &&
           FormataDigitos(item.vDesconto, desconto, 2, 10) &&
           Chama("VendeItemDepartamento", TruncaTexto(item.szCodigoProduto, 49), TruncaTexto(item.szDescricao, 201),
                 FormataAliquota(item), preco, quantidade, kSemAcrescimo, desconto, kDepartamento,
                 TruncaTexto(item.szUnidadeMedida, 2));
}

bool CCFImpressoraSweda::AcionaGuilhotina() {
    return Chama("AtivaDesativaCorteProximoMFD", 1);
}

// The text is not used here; only the widths for the payment form and the document differ from
// what the shared AbreVinculado needs to be told.
bool CCFImpressoraSweda::AbrirComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                                            std::string_view) {
    return AbreVinculado(comprovante, /*larguraForma=*/15, /*larguraDocumento=*/20);
}

// The return value says whether the state could be read, and aberto what it is. On failure aberto
// keeps its value, so callers must test the return first. A reply other than "1" counts as closed.
bool CCFImpressoraSweda::RelatorioGerencialAberto(bool& aberto) {
    std::string estado;
    if (!LeResposta("StatusRelatorioGerencial", 3, estado))
        return false;
    aberto = estado == "1";
    return true;
}

// A report that is already open is kept and counts as success, and its number is not compared with
// the one asked for. The number is formatted only when a report has to be opened.
bool CCFImpressoraSweda::AbrirRelatorioGerencial(uint16_t relatorio) {
    bool aberto = false;
    std::string numero;
    return RelatorioGerencialAberto(aberto) &&
           (aberto || (FormataInteiro(relatorio, numero, 2, true) && Chama("AbreRelatorioGerencialMFD", numero)));
}

// The report number is not needed, as the text goes to the report that is open;
// AbrirRelatorioGerencial must come first.
bool CCFImpressoraSweda::UsaRelatorioGerencial(std::string_view texto, uint16_t) {
    return ImprimeEmBlocos("UsaRelatorioGerencialMFD", texto, InformacaoImpressora::BlocoRelatorio);
}

// With no report open there is nothing to close, and the answer is success without a closing
// command. A state that cannot be read is a failure, not a closed report.
bool CCFImpressoraSweda::FecharRelatorioGerencial() {
    bool aberto = false;
    return RelatorioGerencialAberto(aberto) && (!aberto || CCFImpressoraClassica::FecharRelatorioGerencial());
}

bool CCFImpressoraSweda::ImprimirLMF(const Intervalo& intervalo, bool simplificada) {
    return LeMemoriaFiscal("LeituraMemoriaFiscal", intervalo, ModoLeitura(simplificada), /*comZeros=*/true);
}

// Gives one end of an interval as text: a date with slashes, a COO padded to seven digits, or
// another counter of up to four digits without padding.
std::string CCFImpressoraSweda::FormataLimite(uint32_t limite, TipoIntervalo tipo) {
    if (tipo == TipoIntervalo::Data)
        return CCFDataEx(limite).GetData("/");
    // The library tells a COO from a reduction by its seven digits.
    const bool coo = tipo == TipoIntervalo::COO;
    std::string texto;
    // The result is not tested, because texto stays empty when the number does not fit. COO 123
    // goes as 0000123 and reduction 123 as 123, while reduction 12345 needs five digits and goes
    // as an empty text.
    FormataInteiro(limite, texto, coo ? 7 : 4, coo);
    return texto;
}

// The library names this file itself, so the control path is not used and the caller gets the path
// of the return file. Only dates and reductions have a function here; other intervals are refused
// before anything is called.
bool CCFImpressoraSweda::GerarArquivoLMFEspelho(const Intervalo& intervalo, bool simplificada,
                                                const CCFControlePathECF*, std::string* arquivo) {
    const auto [primeiro, ultimo, tipo] = intervalo;
    if (tipo != TipoIntervalo::Data && tipo != TipoIntervalo::Reducao)
        return ParametroInvalido();
    // Asked first: it is a call too, and its success must not hide a failed reading. Without its folder the reading
    // could not be found.
    *arquivo = GetPathArquivoRetorno();
    // The path comes back as a plain text, so a failure while getting it shows only in the stored
    // error.
    if (GetErro() != ErroImpressora::Nenhum)
        return false;
    return Chama(
        tipo == TipoIntervalo::Data ? "LeituraMemoriaFiscalSerialDataMFD" : "LeituraMemoriaFiscalSerialReducaoMFD",
        FormataLimite(primeiro, tipo), FormataLimite(ultimo, tipo), ModoLeitura(simplificada));
}

// Downloads the interval into a file under the path that ObtemPath gives. The mirror and Cotepe
// readings of the MFD start with this step, so a change to the file or the range reaches them too.
bool CCFImpressoraSweda::GerarArquivoMFDBinario(const Intervalo& intervalo, const CCFControlePathECF* path,
                                                std::string* arquivo) {
    FaixaMFD faixa;
    return ObtemPath(path, ETipoArquivo::MFDBinario, arquivo) &&
           MontaFaixaMFD(intervalo, "/", /*recusaCOOLongo=*/false, faixa) &&
           Chama("DownloadMFD", *arquivo, faixa.tipo, faixa.primeiro, faixa.ultimo, "1");
}

// The range is built a second time because the download keeps its own to itself. Both come from
// the same interval with the same options, so the conversion covers what was downloaded.
bool CCFImpressoraSweda::GerarArquivoMFDEspelho(const Intervalo& intervalo, const CCFControlePathECF* path,
                                                std::string* arquivo) {
    std::string binario;
    FaixaMFD faixa;
    return GerarArquivoMFDBinario(intervalo, path, &binario) &&
           MontaFaixaMFD(intervalo, "/", /*recusaCOOLongo=*/false, faixa) && FormataMFD(binario, faixa, path, arquivo);
}

// Converts a memory to a text file for one interval; conteudo is one of the two constants at the
// top. The test relies on the order of TipoIntervalo: a type declared at or after Tudo is refused,
// so a new type with two limits must stand before it.
bool CCFImpressoraSweda::ReproduzMemoria(const char* conteudo, const Intervalo& intervalo, const std::string& arquivo,
                                         const std::string& binario) {
    const auto [primeiro, ultimo, tipo] = intervalo;
    if (tipo >= TipoIntervalo::Tudo)
        return ParametroInvalido();
    return Chama("ReproduzirMemoriaFiscalMFD", conteudo, FormataLimite(primeiro, tipo), FormataLimite(ultimo, tipo),
                 arquivo, binario);
}

// Downloads the whole fiscal memory first and leaves the interval to the conversion. The flag for
// the simplified form has no effect here.
bool CCFImpressoraSweda::GerarArquivoLMFCotepe(const Intervalo& intervalo, bool, const CCFControlePathECF* path,
                                               std::string* arquivo) {
    std::string binario;
    return GerarArquivoLMFBinarioTotal(path, &binario) && ObtemPath(path, ETipoArquivo::MFCotepe, arquivo) &&
           ReproduzMemoria(kUmaMemoria, intervalo, *arquivo, binario);
}

bool CCFImpressoraSweda::GerarArquivoMFDCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                                               std::string* arquivo) {
    std::string binario;
    return GerarArquivoMFDBinario(intervalo, path, &binario) && ObtemPath(path, ETipoArquivo::MFDCotepe, arquivo) &&
           ReproduzMemoria(kUmaMemoria, intervalo, *arquivo, "");
}

// The type of the interval is replaced by Data, so both limits are read as dates whatever type the
// caller set; a reduction number passed here would be taken for a date.
bool CCFImpressoraSweda::GerarArquivoTDMCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                                               std::string* arquivo) {
    std::string binario;
    return GerarArquivoLMFBinarioTotal(path, &binario) && ObtemPath(path, ETipoArquivo::TDM, arquivo) &&
           ReproduzMemoria(kTDM, {intervalo.primeiro, intervalo.ultimo, TipoIntervalo::Data}, *arquivo, binario);
}

bool CCFImpressoraSweda::GetDescontos(CURRENCY& valor) {
    return LeTotalICMSISS("DescontosICMSISS", valor);
}

bool CCFImpressoraSweda::GetCancelamentos(CURRENCY& valor) {
    return LeTotalICMSISS("CancelamentosICMSISS", valor);
}

// Adds the ICMS and ISSQN parts, which the library returns in two buffers. If either is not a
// number the total is 0 and the answer is false, so half a total is never given as the whole.
bool CCFImpressoraSweda::LeTotalICMSISS(std::string_view funcao, CURRENCY& valor) {
    BufferResposta icms(15), issqn(15);
    // The result is kept until the end so that valor is set on every path. A failed call keeps its
    // own error; RespostaInvalida is set only when the call worked but its text is no number.
    const bool leu = Chama(funcao, icms, issqn);
    const std::string textoICMS = Apara(icms.Texto()), textoISSQN = Apara(issqn.Texto());
    const bool numeros = EhNumeroDaResposta(textoICMS) && EhNumeroDaResposta(textoISSQN);
    valor = numeros ? ConverteTextoDecimaisParaCY(textoICMS) + ConverteTextoDecimaisParaCY(textoISSQN) : 0;
    return leu && (numeros || SetErro(ErroImpressora::RespostaInvalida));
}

bool CCFImpressoraSweda::NumeroOrdemOperacao(std::string& numero) {
    return LeTexto("RetornaCOO", 7, numero);
}

// Both numbers are written only after a successful call; on failure the caller's texts stay as
// they were.
bool CCFImpressoraSweda::GetCOOsUltimaReducaoZ(std::string& primeiro, std::string& ultimo) {
    BufferResposta inicio(8), fim(8);
    if (!Chama("InicioFimCOOsMFD", inicio, fim))
        return false;
    primeiro = Apara(inicio.Texto());
    ultimo = Apara(fim.Texto());
    return true;
}

// Three readings must succeed before the corrections are made: the reduction itself, its COOs and
// the names of the non-fiscal totalisers. On failure the record may be partly filled, so it must
// not be used.
bool CCFImpressoraSweda::DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados) {
    std::vector<std::string> pedacos, nomes;
    if (!LeUltimaReducao(*dados, pedacos) || !LeCOOs(*dados) || !VerificaTotalizadoresNaoFiscais(&nomes))
        return false;
    // This maker gives these two in the other order, and does not count cancelled receipts.
    std::swap(dados->vDescontoNaoFiscal, dados->vCancelamentoNaoFiscal);
    dados->usComprovantesCreditoCancelados = 0;
    // The amounts come without names and are paired by position with the names read above, so
    // nomes must keep its empty entries.
    LeituraReducaoZ::LeNaoFiscais(nomes, LeituraReducaoZ::Pedaco(pedacos, kPedacoValoresNaoFiscais), *dados);
    return true;
}

// Invoca leaves the return code unjudged, so kEstadoAnormal can pass: the caller asks for the
// state precisely to learn what is abnormal. Other codes go through TrataRetorno. The record is
// cleared first, so a failed call leaves it blank.
bool CCFImpressoraSweda::VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado) {
    // The bits about the form of the last command mean nothing here.
    constexpr int32_t kUsadosST1 = 0b1111'0110;
    // The two masks clear bits 0 and 3 of ST1 and bit 7 of ST2: an ST1 of 0000'1001 counts as 0,
    // while 0010'0001 keeps only 0010'0000.
    constexpr int32_t kUsadosST2 = 0b0111'1111;
    *estado = {};
    int32_t ack = 0, st1 = 0, st2 = 0, st3 = 0;
    return Invoca("VerificaEstadoImpressoraMFD", &ack, &st1, &st2, &st3) &&
           (m_retorno == kEstadoAnormal || TrataRetorno()) &&
           CompletaEstado(st1 & kUsadosST1, st2 & kUsadosST2, *estado);
}

// The code is copied even when the call fails, so only the return value tells whether it can be
// used.
bool CCFImpressoraSweda::CodigoNacionalIdentificacaoECF(std::string& codigo) {
    BufferResposta resposta(7);
    const bool leu = Chama("CodigoModeloFiscal", resposta, 0);
    codigo = resposta.Texto();
    return leu;
}

bool CCFImpressoraSweda::VerificarFormasPagamentoMFD(REG_PXPRINT_LISTA_FORMA_PAGAMENTO* formas) {
    return LeFormasPagamento("VerificaFormasPagamento", 3017, /*larguraValor=*/20, *formas);
}

// The reply is a list separated by commas. In a piece such as T011800 the last four digits, 1800,
// are the rate, and the first letter tells the tax: S marks ISSQN. The list is emptied first, so
// after a failure it holds no old rates.
bool CCFImpressoraSweda::VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) {
    aliquotas->clear();
    BufferResposta resposta(301, "INDICE NUMÉRICO");
    if (!Chama("LerAliquotasComIndice", resposta))
        return false;
    for (const std::string& pedaco : SeparaTexto(resposta.Texto(), ',')) {
        const std::string texto = Apara(pedaco);
        REG_PXPRINT_ALIQUOTA aliquota{.vAliquota = ConverteTextoDecimaisParaCY(Direita(texto, 4)),
                                      .cISSQN = texto.starts_with('S')};
        GravaCampo(aliquota.szCodigo, Meio(texto, 1, 2));
        // Unused slots have a zero rate and are left out, so an entry's place in the list is not
        // its slot; szCodigo tells that.
        if (aliquota.vAliquota != 0)
            aliquotas->push_back(aliquota);
    }
    return true;
}

bool CCFImpressoraSweda::ProgramaRelatoriosGerenciais(const REG_PXPRINT_RELATORIO_GERENCIAL* relatorio) {
    return Chama("NomeiaRelatorioGerencialMFD", FormataZeros(relatorio->usNumero, 2),
                 TruncaTexto(relatorio->szNome, 13));
}

// The function is looked up first because an empty list makes no call that would show it missing.
// Rates are sent one by one and the first failure stops the rest; those already sent stay
// programmed.
bool CCFImpressoraSweda::ProgramaAliquotas(const REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) {
    constexpr char kFuncao[] = "ProgramaAliquota";
    return ObtemFuncao(kFuncao) && AliquotasCabem(*aliquotas) && std::ranges::all_of(*aliquotas, [&](const REG_PXPRINT_ALIQUOTA& aliquota) {
               return Chama(kFuncao,
                            "[" + TruncaTexto(aliquota.szCodigo, 2) + "]" + FormataPercentual(aliquota.vAliquota),
                            aliquota.cISSQN ? 1 : 0);
           });
}

// Sends each byte as a decimal number of three digits, so the bytes 1, 16 and 255 go as
// 001,016,255. The cast to uint8_t matters where char is signed: without it 255 would become -1.
bool CCFImpressoraSweda::ProgramaCaracterAutenticacao(std::string_view caracteres) {
    std::vector<std::string> colunas;
    for (const char coluna : caracteres)
        colunas.push_back(FormataZeros(static_cast<uint8_t>(coluna), 3));
    return Chama("ProgramaCaracterAutenticacao", Junta(colunas, ","));
}
