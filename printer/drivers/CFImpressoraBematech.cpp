/*
 * Drives Bematech's fiscal printers through the maker's library, turning records, amounts and
 * ranges into the texts that its functions take. The functions are called by name, and the code
 * that comes back is kept in m_retorno and translated into the program's errors. Steps are chained
 * with &&, so the first failure stops the rest and later commands are not sent. Files are made in
 * the same way: the range is checked first, then the path is obtained, and only then is the
 * library asked to write. After the closing of the day and a printed reading of the fiscal memory,
 * the driver polls the printer until it answers.
 */
#include "printer/drivers/CFImpressoraBematech.h"

#include <algorithm>

#include "base/CodigoNacionalECF.h"
#include "base/IdentidadePAF.h"
#include "platform/Clock.h"
#include "printer/FormatoImpressora.h"
#include "printer/drivers/LeituraReducaoZ.h"

using namespace FormatoImpressora;

namespace {

// No reply is kept apart from the errors because AguardaImpressora goes on asking while it gets
// this value.
constexpr int32_t kSemResposta = 0;

// Success is 1, and zero is already a failure. The numbers in the maker's error names are not the
// library's return codes: -33 becomes Fabricante29 and -35 becomes Fabricante31.
constexpr RetornoFabricante kRetornos[] = {
    {1, ErroImpressora::Nenhum},
    {kSemResposta, ErroImpressora::Comunicacao},
    {-1, ErroImpressora::Execucao},
    {-2, ErroImpressora::ParametroInvalido},
    {-3, ErroImpressora::AliquotaNaoProgramada},
    {-4, ErroImpressora::ConfiguracaoAusente},
    {-5, ErroImpressora::Porta},
    {-6, ErroImpressora::Desligada},
    {-7, ErroImpressora::BancoNaoCadastrado},
    {-8, ErroImpressora::ArquivoRetorno},
    {-24, ErroImpressora::FormaPagamentoNaoProgramada},
    {-25, ErroImpressora::TotalizadorNaoProgramado},
    {-27, ErroImpressora::ComandoRecusado},
    {-33, ErroImpressora::Fabricante29},
    {-34, ErroImpressora::Fabricante30},
    {-35, ErroImpressora::Fabricante31},
    {-36, ErroImpressora::PagamentoIncompleto},
};

const char* ModoLeitura(bool simplificada) {
    return simplificada ? "s" : "c";
}

}  // namespace

// The prefix is handed over once, so the calls below name the functions without it.
CCFImpressoraBematech::CCFImpressoraBematech() : CCFImpressoraClassica("BemaFI32.dll", "Bematech_FI_") {}

CCFImpressoraBematech::~CCFImpressoraBematech() {
    // The port is closed here, while the base part of the object still exists. The result is
    // dropped because a destructor has no caller to give it to.
    Invoca("FechaPortaSerial");
}

bool CCFImpressoraBematech::TrataRetorno() {
    // Judges only the latest return, so it has to run before another call replaces m_retorno.
    return SetErro(ErroDoRetorno(kRetornos, m_retorno));
}

std::string CCFImpressoraBematech::GetDiretorioArquivos() {
    return LeDiretorioDoIni("BemaFI32.ini");
}

uint32_t CCFImpressoraBematech::GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const {
    return TamanhoDaInformacao(tipo, 15, 618);
}

std::string CCFImpressoraBematech::FormataTexto(std::string_view texto) const {
    // An octal escape ends after three digits, so the E and F remain characters of their own.
    // Written as \x1BE, the hexadecimal escape would take in the E as well.
    return Substitui(Substitui(texto, "<b>", "\033E"), "</b>", "\033F");
}

// Leaves the loop when the call itself fails, when the printer gives any answer, or at the 50th
// query. An error answer such as -6 also ends the wait at once and is reported by TrataRetorno.
// The 49 pauses between the queries make 24.5 seconds, to which the time of the calls is added.
bool CCFImpressoraBematech::AguardaImpressora() {
    constexpr int kConsultas = 50;
    constexpr std::chrono::milliseconds kPausa{500};
    for (int consulta = 1;; ++consulta) {
        int32_t ack = 0, st1 = 0, st2 = 0, st3 = 0;
        if (!Invoca("VerificaEstadoImpressoraMFD", &ack, &st1, &st2, &st3))
            return false;
        // The last query is judged even without an answer, so the caller gets a communication
        // error, and no pause follows it.
        if (m_retorno != kSemResposta || consulta == kConsultas)
            return TrataRetorno();
        platform::Sleep(kPausa);
    }
}

bool CCFImpressoraBematech::FechamentoDoDia() {
    // The wait comes only after a closing that succeeded; a failed one returns straight away with
    // its own error.
    return CCFImpressoraClassica::FechamentoDoDia() && AguardaImpressora();
}

bool CCFImpressoraBematech::AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) {
    const std::string documento = TruncaTexto(cupom.szCpfCnpjCliente, 29);
    // A document that counts as null is sent as an empty text, so its filler digits are not passed
    // on as the customer's number.
    return Chama("AbreCupomMFD", EhCPFCNPJNulo(documento) ? "" : documento, TruncaTexto(cupom.szNomeCliente, 30),
                 TruncaTexto(cupom.szEnderecoCliente, 80));
}

// Price and quantity go with three decimals, whatever number of decimals the record gives, and the
// fourth is cut: 1,2345 becomes "1,234". The discount goes in cents without a comma, so 12,50
// becomes "1250".
bool CCFImpressoraBematech::VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) {
    constexpr char kSemAcrescimo[] = "0";
    constexpr char kDepartamento[] = "01";
    std::string unidade = TruncaTexto(item.szUnidadeMedida, 2);
    // A unit of one letter is filled up to two characters, "L" becoming "L "; an empty unit stays
    // empty.
    if (unidade.size() == 1)
        unidade += ' ';
    return Chama("VendeItemDepartamento", TruncaTexto(item.szCodigoProduto, 49), TruncaTexto(item.szDescricao, 200),
                 FormataAliquota(item), FormataValor(item.vValorUnitario, 3), FormataValor(item.vQuantidade, 3),
                 kSemAcrescimo, FormataValorCentavos(item.vDesconto), kDepartamento, unidade);
}

bool CCFImpressoraBematech::CancelarCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) {
    return Chama("CancelaCupomMFD", TruncaTexto(cupom.szCpfCnpjCliente, 29), TruncaTexto(cupom.szNomeCliente, 30),
                 TruncaTexto(cupom.szEnderecoCliente, 80));
}

bool CCFImpressoraBematech::Autenticar(uint8_t linhas, std::string_view texto) {
    // to_string promotes the uint8_t to int, so 2 lines give the digit "2" and not the character
    // with code 2.
    return Chama("AutenticacaoMFD", std::to_string(linhas), Esquerda(texto, 47));
}

bool CCFImpressoraBematech::AbrirComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                                               std::string_view) {
    return AbreVinculado(comprovante, /*larguraForma=*/16, /*larguraDocumento=*/29);
}

// The plain report opens by itself with its first text.
bool CCFImpressoraBematech::AbrirRelatorioGerencial(uint16_t relatorio) {
    // Report 0 succeeds without a call. Any other number has to fit in two digits, or the report
    // is not opened.
    std::string numero;
    return relatorio == 0 || (FormataInteiro(relatorio, numero, 2, true) && Chama("AbreRelatorioGerencialMFD", numero));
}

bool CCFImpressoraBematech::UsaRelatorioGerencial(std::string_view texto, uint16_t relatorio) {
    // The number only selects the function and is not sent with the text. It has to be zero or not
    // zero just as it was in AbrirRelatorioGerencial.
    return ImprimeEmBlocos(relatorio == 0 ? "RelatorioGerencial" : "UsaRelatorioGerencialMFD", texto,
                           InformacaoImpressora::BlocoRelatorio);
}

bool CCFImpressoraBematech::RelatorioTipo60Analitico() {
    return Chama("RelatorioTipo60AnaliticoMFD");
}

bool CCFImpressoraBematech::ImprimirLMF(const Intervalo& intervalo, bool simplificada) {
    return LeMemoriaFiscal("LeituraMemoriaFiscal", intervalo, ModoLeitura(simplificada), /*comZeros=*/true) &&
           AguardaImpressora();
}

// The path object is not used: the name returned is that of the library's own return file. It is
// set before the reading, so the caller must look at the result before opening the file.
bool CCFImpressoraBematech::GerarArquivoLMFEspelho(const Intervalo& intervalo, bool simplificada,
                                                   const CCFControlePathECF*, std::string* arquivo) {
    *arquivo = GetPathArquivoRetorno();
    return LeMemoriaFiscal("LeituraMemoriaFiscalSerial", intervalo, ModoLeitura(simplificada), /*comZeros=*/false);
}

bool CCFImpressoraBematech::GerarArquivoMFDBinario(const Intervalo& intervalo, const CCFControlePathECF* path,
                                                   std::string* arquivo) {
    FaixaMFD faixa;
    // A range that can't be used is refused before a path is obtained. ObtemPath fills *arquivo,
    // which the download then takes as its destination.
    return MontaFaixaMFD(intervalo, "", /*recusaCOOLongo=*/true, faixa) &&
           ObtemPath(path, ETipoArquivo::MFDBinario, arquivo) &&
           Chama("DownloadMFD", *arquivo, faixa.tipo, faixa.primeiro, faixa.ultimo, "1");
}

bool CCFImpressoraBematech::GerarArquivoMFDEspelho(const Intervalo& intervalo, const CCFControlePathECF* path,
                                                   std::string* arquivo) {
    std::string binario;
    FaixaMFD faixa;
    // The binary file has to be downloaded first, since FormataMFD works from it. The range is
    // built a second time because GerarArquivoMFDBinario keeps its own to itself.
    return GerarArquivoMFDBinario(intervalo, path, &binario) &&
           MontaFaixaMFD(intervalo, "", /*recusaCOOLongo=*/true, faixa) && FormataMFD(binario, faixa, path, arquivo);
}

// The keys are copied out before the return code is judged, so they count only when the result is
// true. The signing library's code is read with the same table as the printer's, where 1 is
// success.
bool CCFImpressoraBematech::GeraChavesAssinatura(std::string& primeira, std::string& segunda) {
    const BibliotecaFabricante assinatura = CarregaBiblioteca("sign_bema.dll");
    BufferResposta chave1(260), chave2(260);
    if (!assinatura.EstaCarregada() || !GuardaRetorno(assinatura.Chama("genkkey", chave1, chave2)))
        return false;
    primeira = chave1.Texto();
    segunda = chave2.Texto();
    return TrataRetorno();
}

bool CCFImpressoraBematech::GeraArquivoCotepe(ConteudoCotepe conteudo, const Intervalo& intervalo,
                                              const CCFControlePathECF* path, ETipoArquivo tipo, std::string* arquivo) {
    constexpr char kFuncao[] = "ArquivoMFDPath";
    const bool porData = intervalo.tipo == TipoIntervalo::Data;
    // Dates are written with slashes and are then complete. For other ranges the text is replaced
    // by the number, which must fit in six digits: 1234567 is refused.
    const auto limite = [&](uint32_t valor, std::string& texto) {
        texto = CCFDataEx(valor).GetData("/");
        return porData || FormataInteiro(valor, texto, 6, true);
    };
    // A range that the library can't take is refused before the signing library is loaded and asked for keys.
    std::string primeiro, ultimo, chave1, chave2;
    return limite(intervalo.primeiro, primeiro) && limite(intervalo.ultimo, ultimo) && ObtemFuncao(kFuncao) &&
           GeraChavesAssinatura(chave1, chave2) && ObtemPath(path, tipo, arquivo) &&
           Chama(kFuncao, "", *arquivo, primeiro, ultimo, porData ? "D" : "C", "1", static_cast<int32_t>(conteudo),
                 chave1, chave2, 1);
}

bool CCFImpressoraBematech::GerarArquivoLMFCotepe(const Intervalo& intervalo, bool, const CCFControlePathECF* path,
                                                  std::string* arquivo) {
    return GeraArquivoCotepe(ConteudoCotepe::MF, intervalo, path, ETipoArquivo::MFCotepe, arquivo);
}

bool CCFImpressoraBematech::GerarArquivoMFDCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                                                  std::string* arquivo) {
    return GeraArquivoCotepe(ConteudoCotepe::MFD, intervalo, path, ETipoArquivo::MFDCotepe, arquivo);
}

// The type of the interval is replaced by Data, so both bounds must be yyyymmdd even if the
// caller's interval says otherwise.
bool CCFImpressoraBematech::GerarArquivoTDMCotepe(const Intervalo& intervalo, const CCFControlePathECF* path,
                                                  std::string* arquivo) {
    return GeraArquivoCotepe(ConteudoCotepe::TDM, {intervalo.primeiro, intervalo.ultimo, TipoIntervalo::Data}, path,
                             ETipoArquivo::TDM, arquivo);
}

// The printers of one series report it with four decimals.
bool CCFImpressoraBematech::VendaBruta(CURRENCY& valor) {
    std::string serie;
    // The serial number is read first because it decides the scale: the digits 1234500 are 123,45
    // with four decimals but 12345,00 with two. If it can't be read, no total is given.
    return NumeroSerie(serie) && LeValor("VendaBruta", 20, valor, ComecaSemCaixa(serie, "BE09") ? 4 : 2);
}

bool CCFImpressoraBematech::GetDescontos(CURRENCY& valor) {
    return LeValor("Descontos", 15, valor);
}

bool CCFImpressoraBematech::GetCancelamentos(CURRENCY& valor) {
    return LeValor("Cancelamentos", 15, valor);
}

// The readings write into the record as they go, so after a failure it may be partly filled and
// must not be used.
bool CCFImpressoraBematech::DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados) {
    std::vector<std::string> pedacos, nomes;
    CCFDataEx emissao;
    if (!LeUltimaReducao(*dados, pedacos) || !LeCOOs(*dados) || !DataHoraUltimaReducaoZ(emissao) ||
        !VerificaTotalizadoresNaoFiscais(&nomes))
        return false;
    // A damaged amount would be read as 0 and pass for a real total, so the whole reading is
    // refused.
    if (!LeituraReducaoZ::SaoContadores(pedacos, {kPedacoValoresNaoFiscais}))
        return SetErro(ErroImpressora::RespostaInvalida);
    dados->ulDataReducao = emissao.GetData();
    dados->ulHoraReducao = emissao.GetHora();
    LeituraReducaoZ::LeNaoFiscais(nomes, LeituraReducaoZ::Pedaco(pedacos, kPedacoValoresNaoFiscais), *dados);
    return true;
}

bool CCFImpressoraBematech::DesligaRetornoEstendido() {
    return Chama("HabilitaDesabilitaRetornoEstendidoMFD", "0");
}

// The state is zeroed before anything is asked, so a failure leaves no flag from an earlier query.
// The extended return is switched off on every query, before the base class reads the state.
bool CCFImpressoraBematech::VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado) {
    *estado = {};
    return DesligaRetornoEstendido() && CCFImpressoraClassica::VerificaEstadoImpressora(estado);
}

bool CCFImpressoraBematech::CodigoNacionalIdentificacaoECF(std::string& codigo) {
    codigo.clear();
    std::string marca, modelo, tipo, versao;
    if (!MarcaModeloTipoImpressora(marca, modelo, tipo) || !VersaoFirmware(versao))
        return false;
    // The printer pads the brand with blanks, and the table knows it without them.
    codigo = GetCodigoNacionalECF(Apara(marca), Apara(modelo), versao);
    // True means that the printer answered; whether the table knew the model is not checked here.
    return true;
}

bool CCFImpressoraBematech::VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) {
    aliquotas->clear();
    std::vector<std::string> valores, posicoesISSQN;
    if (!LePedacosNumericos("RetornoAliquotas", 80, valores) ||
        !LePedacosNumericos("VerificaIndiceAliquotasIss", 50, posicoesISSQN))
        return false;
    // Positions count from 1 and zero rates still take one, which keeps each code equal to the
    // printer's own position. With "1800", "0000", "0700" and the ISSQN position "03", the list
    // gets 18 % as "01" and 7 % as "03", the latter marked ISSQN.
    for (size_t posicao = 1; posicao <= valores.size(); ++posicao) {
        if (const CURRENCY valor = ConverteTextoDecimaisParaCY(valores[posicao - 1]); valor != 0)
            aliquotas->push_back(MontaAliquota(valor, posicao, TemNumero(posicoesISSQN, posicao)));
    }
    return true;
}

// The number goes in two digits, 3 as "03", and 15 characters are all that szNome can hold before
// its NUL.
bool CCFImpressoraBematech::ProgramaRelatoriosGerenciais(const REG_PXPRINT_RELATORIO_GERENCIAL* relatorio) {
    return Chama("NomeiaRelatorioGerencialMFD", FormataZeros(relatorio->usNumero, 2),
                 TruncaTexto(relatorio->szNome, 15));
}

bool CCFImpressoraBematech::SetNomeAplicativo() {
    return Chama("ProgramaIdAplicativoMFD", GetIdentificacaoAplicativo());
}
