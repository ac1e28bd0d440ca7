/*
 * Forwards the operations of a non-fiscal thermal printer to the vendor library chosen by model
 * family. Nearly all methods go through the private Chama, which turns the library's result into
 * the 0 for success and 1 for failure that callers of this class receive. No printer state is kept
 * here apart from the loaded library, so a port has to be opened with IniciaPorta before printing.
 * Two status queries answer success without asking the library, and the serial rate has its own
 * rule for success.
 */
#include "printer/drivers/CFImpressoraBematechNF.h"

namespace {

constexpr int32_t kSucesso = 0;
// The same number as kSucessoDoFabricante with the opposite meaning, so a raw library result must
// not be returned without translation.
constexpr int32_t kFalha = 1;
constexpr int32_t kSucessoDoFabricante = 1;

// Family 2 gives "mp2032_2.dll"; zero, a negative number or 4 and above give the first file. The
// views point to string literals, so they remain valid after the local array is gone.
std::string_view ArquivoDaFamilia(int32_t familia) {
    constexpr std::string_view kArquivos[] = {"mp2032.dll", "mp2032_1.dll", "mp2032_2.dll", "mp2032_3.dll"};
    return kArquivos[familia > 0 && familia < std::ssize(kArquivos) ? familia : 0];
}

}  // namespace

// The family is used only here, so one object stays with one library for its whole life.
CCFImpressoraBematechNF::CCFImpressoraBematechNF(int32_t familia) : m_biblioteca(ArquivoDaFamilia(familia)) {}

// The library's answer is an optional. An empty one never equals 1, so a call that could not be
// made becomes kFalha just like a refusal. The template can be defined in this source file because
// its callers are all here; an inline call from the header would find no definition in other
// units.
template <class... Argumentos>
int32_t CCFImpressoraBematechNF::Chama(std::string_view funcao, const Argumentos&... argumentos) const {
    return m_biblioteca.Chama(funcao, argumentos...) == kSucessoDoFabricante ? kSucesso : kFalha;
}

int32_t CCFImpressoraBematechNF::IniciaPorta(const char* porta) {
    const int32_t resultado = Chama("IniciaPorta", porta);
    // A failed opening is followed by a close, so nothing stays half open. The result is saved
    // beforehand, and the caller sees the failure of the opening and not the outcome of the close.
    if (resultado != kSucesso)
        FechaPorta();
    return resultado;
}

int32_t CCFImpressoraBematechNF::FechaPorta() {
    return Chama("FechaPorta");
}

int32_t CCFImpressoraBematechNF::AcionaGuilhotina(int32_t modo) {
    return Chama("AcionaGuilhotina", modo);
}

int32_t CCFImpressoraBematechNF::ImprimeCodigoBarrasCODABAR(const char* codigo) {
    // As in the other barcode methods below, the text goes on as received; neither length nor
    // characters are checked on this side.
    return Chama("ImprimeCodigoBarrasCODABAR", codigo);
}

int32_t CCFImpressoraBematechNF::ImprimeCodigoBarrasCODE128(const char* codigo) {
    return Chama("ImprimeCodigoBarrasCODE128", codigo);
}

int32_t CCFImpressoraBematechNF::ImprimeCodigoBarrasCODE39(const char* codigo) {
    return Chama("ImprimeCodigoBarrasCODE39", codigo);
}

int32_t CCFImpressoraBematechNF::ImprimeCodigoBarrasCODE93(const char* codigo) {
    return Chama("ImprimeCodigoBarrasCODE93", codigo);
}

int32_t CCFImpressoraBematechNF::ImprimeCodigoBarrasEAN13(const char* codigo) {
    return Chama("ImprimeCodigoBarrasEAN13", codigo);
}

int32_t CCFImpressoraBematechNF::ImprimeCodigoBarrasEAN8(const char* codigo) {
    return Chama("ImprimeCodigoBarrasEAN8", codigo);
}

int32_t CCFImpressoraBematechNF::ImprimeCodigoBarrasISBN(const char* codigo) {
    return Chama("ImprimeCodigoBarrasISBN", codigo);
}

int32_t CCFImpressoraBematechNF::ImprimeCodigoBarrasITF(const char* codigo) {
    return Chama("ImprimeCodigoBarrasITF", codigo);
}

int32_t CCFImpressoraBematechNF::ImprimeCodigoBarrasMSI(const char* codigo) {
    return Chama("ImprimeCodigoBarrasMSI", codigo);
}

int32_t CCFImpressoraBematechNF::ImprimeCodigoBarrasPDF417(int32_t correcao, int32_t altura, int32_t largura,
                                                           int32_t colunas, const char* codigo) {
    // The four numbers share one type, so the compiler would not notice two of them swapped:
    // correction comes first, then height, width and columns.
    return Chama("ImprimeCodigoBarrasPDF417", correcao, altura, largura, colunas, codigo);
}

int32_t CCFImpressoraBematechNF::ImprimeCodigoBarrasPLESSEY(const char* codigo) {
    return Chama("ImprimeCodigoBarrasPLESSEY", codigo);
}

int32_t CCFImpressoraBematechNF::ImprimeCodigoBarrasUPCA(const char* codigo) {
    return Chama("ImprimeCodigoBarrasUPCA", codigo);
}

int32_t CCFImpressoraBematechNF::ImprimeCodigoBarrasUPCE(const char* codigo) {
    return Chama("ImprimeCodigoBarrasUPCE", codigo);
}

int32_t CCFImpressoraBematechNF::Le_Status() {
    // Answers success without calling the library, so it says nothing about paper, cover or
    // connection.
    return kSucesso;
}

int32_t CCFImpressoraBematechNF::AjustaLarguraPapel(int32_t largura) {
    return Chama("AjustaLarguraPapel", largura);
}

int32_t CCFImpressoraBematechNF::AutenticaDoc(const char* texto, int32_t espera) {
    return Chama("AutenticaDoc", texto, espera);
}

int32_t CCFImpressoraBematechNF::BematechTX(const std::string& texto) {
    return Chama("BematechTX", texto);
}

int32_t CCFImpressoraBematechNF::FormataTX(const std::string& texto, int32_t letra, int32_t italico, int32_t sublinhado,
                                           int32_t expandido, int32_t enfatizado) {
    // The style arguments are plain integers handed on in this order, with no check of their
    // values.
    return Chama("FormataTX", texto, letra, italico, sublinhado, expandido, enfatizado);
}

int32_t CCFImpressoraBematechNF::CaracterGrafico(const char* pontos, int32_t tamanho) {
    // The data goes with an explicit length, which has to match the bytes that pontos points to.
    return Chama("CaracterGrafico", pontos, tamanho);
}

int32_t CCFImpressoraBematechNF::ComandoTX(const char* comando, int32_t tamanho) {
    // For raw printer commands. They are binary, so tamanho gives their length and must agree with
    // the buffer.
    return Chama("ComandoTX", comando, tamanho);
}

int32_t CCFImpressoraBematechNF::ConfiguraCodigoBarras(int32_t altura, int32_t largura, int32_t posicao, int32_t fonte,
                                                       int32_t margem) {
    // Height, width, position, font and margin are all integers, so only their order tells them
    // apart.
    return Chama("ConfiguraCodigoBarras", altura, largura, posicao, fonte, margem);
}

int32_t CCFImpressoraBematechNF::ConfiguraModeloImpressora(int32_t modelo) {
    return Chama("ConfiguraModeloImpressora", modelo);
}

int32_t CCFImpressoraBematechNF::ConfiguraTamanhoExtrato(int32_t linhas) {
    return Chama("ConfiguraTamanhoExtrato", linhas);
}

int32_t CCFImpressoraBematechNF::EsperaImpressao() {
    return Chama("EsperaImpressao");
}

int32_t CCFImpressoraBematechNF::DocumentInserted() {
    return Chama("DocumentInserted");
}

int32_t CCFImpressoraBematechNF::HabilitaExtratoLongo(int32_t habilita) {
    return Chama("HabilitaExtratoLongo", habilita);
}

int32_t CCFImpressoraBematechNF::HabilitaEsperaImpressao(int32_t habilita) {
    return Chama("HabilitaEsperaImpressao", habilita);
}

int32_t CCFImpressoraBematechNF::HabilitaPresenterRetratil(int32_t habilita) {
    return Chama("HabilitaPresenterRetratil", habilita);
}

int32_t CCFImpressoraBematechNF::ProgramaPresenterRetratil(int32_t espera) {
    return Chama("ProgramaPresenterRetratil", espera);
}

int32_t CCFImpressoraBematechNF::VerificaPapelPresenter() {
    return Chama("VerificaPapelPresenter");
}

int32_t CCFImpressoraBematechNF::ImprimeBitmap(const char* arquivo, int32_t modo) {
    return Chama("ImprimeBitmap", arquivo, modo);
}

int32_t CCFImpressoraBematechNF::ImprimeBmpEspecial(const char* arquivo, int32_t escalaX, int32_t escalaY,
                                                    int32_t angulo) {
    return Chama("ImprimeBmpEspecial", arquivo, escalaX, escalaY, angulo);
}

int32_t CCFImpressoraBematechNF::SelectDithering(int32_t tipo) {
    return Chama("SelectDithering", tipo);
}

int32_t CCFImpressoraBematechNF::PrinterReset() {
    return Chama("PrinterReset");
}

int32_t CCFImpressoraBematechNF::IO_Control(int32_t sinal, bool ligado) {
    // The library spells this function IoControl, unlike the method. Chama deduces the type of
    // each argument, so the bool is converted to go as a 32-bit 0 or 1 like the other numbers.
    return Chama("IoControl", sinal, int32_t{ligado});
}

int32_t CCFImpressoraBematechNF::SelecionaQualidadeImpressao(int32_t qualidade) {
    return Chama("SelecionaQualidadeImpressao", qualidade);
}

int32_t CCFImpressoraBematechNF::ConfiguraTaxaSerial(int32_t taxa) {
    // Success here means only that the function could be called: its returned value is not
    // compared with 1. Going through Chama would turn other values into failures.
    return m_biblioteca.Chama("ConfiguraTaxaSerial", taxa).has_value() ? kSucesso : kFalha;
}

int32_t CCFImpressoraBematechNF::VerificaOnLine() {
    // Like Le_Status, this does not contact the printer; a real fault shows up in the result of
    // the next command.
    return kSucesso;
}
