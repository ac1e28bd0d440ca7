/*
 * Implements the operations shared by fiscal printer libraries with a common set of function
 * names, leaving reply sizes and differing steps to constructor arguments and derived classes.
 * Requests are formatted to the widths the library expects and sent through Chama; replies are
 * read into sized buffers, checked and then converted. Reading the last Z reduction and the status
 * combines several calls, and some of these are virtual, so a derived class changes the result by
 * overriding one step. Sequences joined by && stop at the first failure, without undoing what was
 * already sent.
 */
#include "printer/drivers/CFImpressoraClassica.h"

#include <algorithm>

#include "base/money/Moeda.h"
#include "base/settings/Paths.h"
#include "platform/FileSystem.h"
#include "platform/IniFile.h"
#include "platform/SystemError.h"
#include "platform/Process.h"
#include "printer/FormatoImpressora.h"
#include "printer/drivers/LeituraReducaoZ.h"

using namespace FormatoImpressora;

namespace {

using Estado = REG_PXPRINT_STATUS_IMPRESSORA;
using Z = REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z;

// From bit 0 to bit 7.
constexpr char Estado::*kBitsST1[] = {
    &Estado::cNumeroParametrosInvalido,
    &Estado::cCupomFiscalAberto,
    &Estado::cComandoInexistente,
    &Estado::cComandoSemESC,
    &Estado::cImpressoraEmErro,
    &Estado::cErroRelogio,
    &Estado::cPoucoPapel,
    &Estado::cFimPapel,
};
// Also from bit 0 to bit 7. CompletaEstado walks both tables with the size of the first, so they
// must keep the same length.
constexpr char Estado::*kBitsST2[] = {
    &Estado::cComandoNaoExecutado, &Estado::cCnpjIENaoProgramados,  &Estado::cCancelamentoNaoPermitido,
    &Estado::cSemEspacoAliquotas,  &Estado::cAliquotaNaoProgramada, &Estado::cErroMemoriaTrabalho,
    &Estado::cMemoriaFiscalCheia,  &Estado::cTipoParametroInvalido,
};

// Masks, not bit numbers. A reply of 41 is 1 + 8 + 32: coupon open, reduction done and cancelling
// allowed.
enum FlagFiscal : int32_t {
    kCupomAberto = 1,
    kPagamentosIniciados = 2,
    kHorarioVerao = 4,
    kReducaoEfetuada = 8,
    // This flag tells that cancelling is allowed, while the status field tells that it is not, so
    // FlagsFiscais inverts it.
    kPodeCancelar = 32,
    kMemoriaCheia = 128,
};

// Indexed by the number that VerificaTipoImpressora reads. Entry 0 is empty and also serves for
// numbers beyond the table.
constexpr std::string_view kTiposImpressora[] = {
    "",
    "Impressora fiscal, gaveta, autenticação.",
    "Impressora fiscal, gaveta, cutter.",
    "Impressora fiscal, presenter, autenticação.",
    "Impressora fiscal, presenter, cutter.",
    "Impressora bilhete de passagem, gaveta, autenticação.",
    "Impressora bilhete de passagem, gaveta, cutter.",
    "Impressora bilhete de passagem, presenter, autenticação.",
    "Impressora bilhete de passagem, presenter, cutter.",
};

// Positions in the reply to DadosUltimaReducaoMFD. Plain figures are listed here, because LeCampos
// can store them directly; lists, the mode and the date need their own conversion and are in
// PedacoReducao. Moving an entry to a wrong position would still pass the digit check and store
// another figure.
constexpr LeituraReducaoZ::Campo kCamposReducao[] = {
    {1, &Z::usCRO},
    {2, &Z::usCRZ},
    {3, &Z::ulCOOReducaoZ},
    {4, &Z::ulContadorNaoFiscal},
    {5, &Z::ulContadorCupomFiscal},
    {6, &Z::ulContadorRelatorioGerencial},
    {7, &Z::ulContadorFitaDetalhe},
    {8, &Z::usNaoFiscaisCancelados},
    {9, &Z::usCuponsCancelados},
    {12, &Z::usComprovantesCredito},
    {13, &Z::usComprovantesCreditoNaoEmitidos},
    {14, &Z::usComprovantesCreditoCancelados},
    {15, &Z::vGrandeTotal},
    {17, &Z::vIsentoICMS},
    {18, &Z::vNaoTributadoICMS},
    {19, &Z::vSubstituicaoICMS},
    {20, &Z::vIsentoISSQN},
    {21, &Z::vNaoTributadoISSQN},
    {22, &Z::vSubstituicaoISSQN},
    {23, &Z::vDescontoICMS},
    {24, &Z::vDescontoISSQN},
    {25, &Z::vAcrescimoICMS},
    {26, &Z::vAcrescimoISSQN},
    {27, &Z::vCancelamentoICMS},
    {28, &Z::vCancelamentoISSQN},
    {32, &Z::vDescontoNaoFiscal},
    {33, &Z::vCancelamentoNaoFiscal},
    {34, &Z::vAcrescimoNaoFiscal},
};

enum PedacoReducao : size_t {
    kModo = 0,
    kContadoresNaoFiscais = 10,
    kContadoresRelatorios = 11,
    // The amounts for the rates in kAliquotas. The two lists are far apart in the reply but are
    // read together by LeAliquotas.
    kValoresAliquotas = 16,
    kAliquotas = 35,
    kDataMovimento = 36,
};

// One function returns the three values, so DataHoraSoftwareBasico and IndicadorMFAdicional both
// call it and keep only the one they need.
constexpr char kDadosGravacao[] = "DataHoraGravacaoUsuarioSWBasicoMFAdicional";

// ddmmyy or hhmmss. Any other reply would be read as another day, or as none.
bool EhDataOuHora(std::string_view texto) {
    constexpr size_t kDigitos = 6;
    // "150324" is accepted; "15/03/24" is refused for its length and "15032A" for its letter.
    return texto.size() == kDigitos && EhContadorDaResposta(texto);
}

}  // namespace

// Uses the default reply sizes, for libraries whose replies do not differ from them.
CCFImpressoraClassica::CCFImpressoraClassica(std::string_view biblioteca, std::string prefixo)
    : CCFImpressoraClassica(biblioteca, std::move(prefixo), TamanhosResposta{}) {}

// Derived drivers pass their own sizes here when the replies of their library are longer or
// shorter.
CCFImpressoraClassica::CCFImpressoraClassica(std::string_view biblioteca, std::string prefixo,
                                             TamanhosResposta tamanhos)
    : CCFImpressora(biblioteca, std::move(prefixo)), m_tamanhos(tamanhos) {}

// The ini file is looked for beside the executable and not in the current directory. A missing
// Path and an empty one both end in GetPathInstalacao.
std::string CCFImpressoraClassica::LeDiretorioDoIni(std::string_view arquivo) {
    const platform::IniFile ini(ConcatenaPath(ExtraiDiretorio(platform::ExecutablePath()), arquivo));
    const std::string pasta = ini.Get("Sistema", "Path").value_or("");
    return pasta.empty() ? GetPathInstalacao() : pasta;
}

std::string CCFImpressoraClassica::GetPathArquivoRetorno() {
    return ConcatenaPath(GetDiretorioArquivos(), "RETORNO.TXT");
}

bool CCFImpressoraClassica::AbrePorta() {
    return Chama("AbrePortaSerial");
}

bool CCFImpressoraClassica::FechaPorta() {
    return Chama("FechaPortaSerial");
}

// These libraries find the printer by their own settings.
bool CCFImpressoraClassica::SetConfiguracao(const REG_PXPRINT_CONFIG_IMPRESSORA&) {
    return SetErro(ErroImpressora::Nenhum);
}

bool CCFImpressoraClassica::GetConfiguracao(REG_PXPRINT_CONFIG_IMPRESSORA* configuracao) {
    *configuracao = {};
    // There are no settings to report, so the caller gets a zeroed structure together with
    // success.
    return SetErro(ErroImpressora::Nenhum);
}

bool CCFImpressoraClassica::AberturaDoDia(CURRENCY valor, std::string_view formaPagamento) {
    return Chama("AberturaDoDia", FormataValor(valor), Esquerda(formaPagamento, 16));
}

bool CCFImpressoraClassica::FechamentoDoDia() {
    return Chama("FechamentoDoDia");
}

bool CCFImpressoraClassica::LeituraX() {
    return Chama("LeituraX");
}

bool CCFImpressoraClassica::ReducaoZ(CCFDataEx dataHora) {
    // The library takes date and time as separate texts, with slashes and colons between the
    // parts.
    return Chama("ReducaoZ", dataHora.GetData("/"), dataHora.GetHora(":"));
}

// The last argument exists for the common interface; this library function has no place for it.
bool CCFImpressoraClassica::EfetuaSuprimento(CURRENCY valor, std::string_view formaPagamento, std::string_view) {
    return Chama("Suprimento", FormataValor(valor), Esquerda(formaPagamento, 16));
}

bool CCFImpressoraClassica::EfetuaSangria(CURRENCY valor, std::string_view) {
    return Chama("Sangria", FormataValor(valor));
}

bool CCFImpressoraClassica::CancelarItem(uint16_t item) {
    // Item 0 means the one sold last, which the library cancels without a number. Others go as
    // three digits, item 7 as "007".
    if (item == 0)
        return Chama("CancelaItemAnterior");
    std::string numero;
    return FormataInteiro(item, numero, 3, true) && Chama("CancelaItemGenerico", numero);
}

bool CCFImpressoraClassica::NumeroUltimoItemVendido(uint16_t& item) {
    return LeNumero("UltimoItemVendido", 5, item);
}

bool CCFImpressoraClassica::AcrescimoDescontoItem(const REG_PXPRINT_ACRESC_DESC_ITEM_CF& ajuste) {
    std::string numero;
    // "A" adds and "D" deducts, while "$" marks the value as an amount of money. A number that
    // does not fit three digits ends the method before the call.
    return FormataInteiro(ajuste.usItem, numero, 3, true) &&
           Chama("AcrescimoDescontoItemMFD", numero, ajuste.cAcrescimo ? "A" : "D", "$", FormataValor(ajuste.vValor));
}

bool CCFImpressoraClassica::SubTotal(CURRENCY& valor) {
    return LeValor("SubTotal", 15, valor);
}

// Closes in three stages: start with surcharge and discount, then one call per payment, then the
// message. If a payment is refused, the remaining ones and the final call are not sent, and the
// coupon is left in the middle of its closing.
bool CCFImpressoraClassica::FecharCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom,
                                        const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos,
                                        std::string_view mensagem) {
    // Both amounts are sent in any case, and the letter says which apply. A discount alone gives
    // "D", a surcharge alone "A", and 3,00 with 2,00 gives "X"; with neither, "D" goes with two
    // zeros.
    const char* tipo = cupom.vAcrescimo <= 0 ? "D" : cupom.vDesconto <= 0 ? "A" : "X";
    const auto paga = [&](const REG_PXPRINT_CUPOM_FISCAL_FORMA_PAGAMENTO& pagamento) {
        return Chama("EfetuaFormaPagamentoMFD", TruncaTexto(pagamento.szNomeFormaPagamento, 15),
                     FormataValor(pagamento.vValorPago), std::to_string(pagamento.lQuantidadeParcelas), "");
    };
    return Chama("IniciaFechamentoCupomMFD", tipo, "$", FormataValor(cupom.vAcrescimo),
                 FormataValor(cupom.vDesconto)) &&
           std::ranges::all_of(pagamentos, paga) && Chama("TerminaFechamentoCupom", std::string(mensagem));
}

// For firmware that accepts a single adjustment: the two amounts are netted. A surcharge of 3,00
// and a discount of 5,00 are sent as "D" with 2,00, and equal amounts as "D" with zero.
bool CCFImpressoraClassica::IniciaFechamento(const REG_PXPRINT_CUPOM_FISCAL& cupom) {
    const CURRENCY diferenca = cupom.vAcrescimo - cupom.vDesconto;
    return Chama("IniciaFechamentoCupom", diferenca > 0 ? "A" : "D", "$", FormataValor(std::abs(diferenca)));
}

// The second half of the closing that IniciaFechamento starts. Unlike FecharCupom, it sends names
// of up to 16 characters and no instalments. With no payments in the list, it goes straight to the
// final call.
bool CCFImpressoraClassica::PagaETermina(const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos,
                                         std::string_view mensagem) {
    const auto paga = [&](const REG_PXPRINT_CUPOM_FISCAL_FORMA_PAGAMENTO& pagamento) {
        return Chama("EfetuaFormaPagamento", TruncaTexto(pagamento.szNomeFormaPagamento, 16),
                     FormataValor(pagamento.vValorPago));
    };
    return std::ranges::all_of(pagamentos, paga) && Chama("TerminaFechamentoCupom", std::string(mensagem));
}

bool CCFImpressoraClassica::GetValorPagoCupomAberto(CURRENCY& valor) {
    return LeValor("ValorPagoUltimoCupom", 16, valor);
}

bool CCFImpressoraClassica::Autenticar(uint8_t, std::string_view) {
    return Chama("Autenticacao");
}

bool CCFImpressoraClassica::AcionaGaveta() {
    return Chama("AcionaGaveta");
}

bool CCFImpressoraClassica::VerificaEstadoGaveta(uint8_t* aberta) {
    // Starts at zero, so a call that fails without writing a state gives 0 in *aberta along with
    // false.
    int32_t estado = 0;
    const bool leu = Chama("VerificaEstadoGaveta", &estado);
    *aberta = static_cast<uint8_t>(estado);
    return leu;
}

bool CCFImpressoraClassica::AcionaGuilhotina() {
    return Chama("AcionaGuilhotinaMFD", 0);
}

bool CCFImpressoraClassica::ImprimeCheque(const REG_PXPRINT_DADOS_CHEQUE* cheque) {
    return Chama("ImprimeCheque", TruncaTexto(cheque->szCodigoBanco, 3), FormataValor(cheque->vValor),
                 TruncaTexto(cheque->szFavorecido, 45), TruncaTexto(cheque->szCidade, 27),
                 CCFDataEx(cheque->ulData).GetData("/"), TruncaTexto(cheque->szMensagem, 120));
}

// The library limits the widths of payment name and document differently between drivers, so the
// caller passes them. The COO is sent as six digits, 1234 as "001234".
bool CCFImpressoraClassica::AbreVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante, int larguraForma,
                                          int larguraDocumento) {
    std::string coo;
    return FormataInteiro(comprovante.ulCOO, coo, 6, true) &&
           Chama("AbreComprovanteNaoFiscalVinculadoMFD", TruncaTexto(comprovante.szNomeFormaPagamento, larguraForma),
                 FormataValor(comprovante.vValor), coo, TruncaTexto(comprovante.szCpfCnpjCliente, larguraDocumento),
                 TruncaTexto(comprovante.szNomeCliente, 30), TruncaTexto(comprovante.szEnderecoCliente, 80));
}

bool CCFImpressoraClassica::UsaComprovanteNaoFiscalVinculadoTEF(std::string_view texto) {
    return ImprimeEmBlocos("UsaComprovanteNaoFiscalVinculadoTEF", texto, InformacaoImpressora::BlocoComprovante);
}

bool CCFImpressoraClassica::FecharComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL&,
                                                                std::string_view) {
    return Chama("FechaComprovanteNaoFiscalVinculado");
}

bool CCFImpressoraClassica::FecharRelatorioGerencial() {
    return Chama("FechaRelatorioGerencial");
}

bool CCFImpressoraClassica::RelatorioTipo60Analitico() {
    return Chama("RelatorioTipo60Analitico");
}

bool CCFImpressoraClassica::RelatorioTipo60Mestre() {
    return Chama("RelatorioTipo60Mestre");
}

bool CCFImpressoraClassica::ImprimeConfiguracoesImpressora() {
    return Chama("ImprimeConfiguracoesImpressora");
}

// funcao is only the stem of the name: the kind of interval decides whether "DataMFD" or
// "ReducaoMFD" is appended. Other kinds of interval are refused without a call.
bool CCFImpressoraClassica::LeMemoriaFiscal(const std::string& funcao, const Intervalo& intervalo, const char* modo,
                                            bool comZeros) {
    if (intervalo.tipo == TipoIntervalo::Data)
        return Chama(funcao + "DataMFD", CCFDataEx(intervalo.primeiro).GetData("/"),
                     CCFDataEx(intervalo.ultimo).GetData("/"), modo);
    if (intervalo.tipo != TipoIntervalo::Reducao)
        return ParametroInvalido();
    std::string primeira, ultima;
    // With comZeros, reduction 12 goes as "0012", otherwise as "12". Either way a bound that needs
    // more than four digits is not sent.
    return FormataInteiro(intervalo.primeiro, primeira, 4, comZeros) &&
           FormataInteiro(intervalo.ultimo, ultima, 4, comZeros) &&
           Chama(funcao + "ReducaoMFD", primeira, ultima, modo);
}

bool CCFImpressoraClassica::GerarArquivoLMFBinario(const Intervalo&, bool, const CCFControlePathECF* path,
                                                   std::string* arquivo) {
    // The library function downloads the whole fiscal memory, so the interval is ignored and the
    // file holds more than was asked for.
    return GerarArquivoLMFBinarioTotal(path, arquivo);
}

bool CCFImpressoraClassica::GerarArquivoLMFBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) {
    // ObtemPath fills *arquivo and has to come first, since the download takes that name as its
    // argument.
    return ObtemPath(path, ETipoArquivo::MFBinario, arquivo) && Chama("DownloadMF", *arquivo);
}

bool CCFImpressoraClassica::GerarArquivoMFDBinarioTotal(const CCFControlePathECF* path, std::string* arquivo) {
    // "0" with empty bounds asks for the whole memory, the same code MontaFaixaMFD uses for Tudo.
    return ObtemPath(path, ETipoArquivo::MFDBinario, arquivo) && Chama("DownloadMFD", *arquivo, "0", "", "", "");
}

// Translates an interval into the texts of the download functions: "0" for everything, "1" for
// dates and "2" for COOs. The separator is a parameter because the functions that take the range
// do not agree on the form of a date.
bool CCFImpressoraClassica::MontaFaixaMFD(const Intervalo& intervalo, std::string_view separadorData,
                                          bool recusaCOOLongo, FaixaMFD& faixa) {
    switch (intervalo.tipo) {
        case TipoIntervalo::Data:
            faixa = {"1", CCFDataEx(intervalo.primeiro).GetData(separadorData),
                     CCFDataEx(intervalo.ultimo).GetData(separadorData)};
            return true;
        case TipoIntervalo::COO: {
            faixa.tipo = "2";
            // Both bounds are formatted before either result is judged. Joined with &&, a first
            // bound that does not fit would leave the second unformatted, although the range is
            // still used when recusaCOOLongo is false.
            const bool primeiroCabe = FormataInteiro(intervalo.primeiro, faixa.primeiro, 6, false);
            const bool ultimoCabe = FormataInteiro(intervalo.ultimo, faixa.ultimo, 6, false);
            return (primeiroCabe && ultimoCabe) || !recusaCOOLongo;
        }
        case TipoIntervalo::Tudo: faixa = {"0", "", ""}; return true;
        default: return ParametroInvalido();
    }
}

// Takes over the binary file: it is deleted after the attempt, whether or not the mirror could be
// made, so the caller must not use it again.
bool CCFImpressoraClassica::FormataMFD(const std::string& binario, const FaixaMFD& faixa,
                                       const CCFControlePathECF* path, std::string* arquivo) {
    const bool formatado =
        ObtemPath(path, ETipoArquivo::MFDEspelho, arquivo) &&
        Chama("FormatoDadosMFD", binario, *arquivo, "0", faixa.tipo, faixa.primeiro, faixa.ultimo, "1");
    // The download of the range is a work file under the name of the whole memory's, unsigned: left beside the
    // mirror, it would pass for the real download.
    RemoveArquivoTrabalho(binario);
    return formatado;
}

void CCFImpressoraClassica::RemoveArquivoTrabalho(const std::string& arquivo) {
    // An empty name means that no work file was made. The outcome of the removal is not reported,
    // so a file that cannot be deleted does not spoil the result of the operation before it.
    if (!arquivo.empty())
        platform::Attempt([&] { platform::RemoveFile(arquivo); });
}

bool CCFImpressoraClassica::GrandeTotal(CURRENCY& valor) {
    // The size comes from m_tamanhos because the length of this reply depends on the library.
    return LeValor("GrandeTotal", m_tamanhos.grandeTotal, valor);
}

bool CCFImpressoraClassica::VendaBruta(CURRENCY& valor) {
    return LeValor("VendaBruta", 19, valor);
}

bool CCFImpressoraClassica::LePedacosNumericos(std::string_view funcao, size_t tamanho,
                                               std::vector<std::string>& pedacos) {
    pedacos.clear();
    std::string resposta;
    if (!LeResposta(funcao, tamanho, resposta))
        return false;
    // An empty piece is kept, and so refused: skipping it would give every later piece another position. A comma that
    // ends the list moves nothing.
    pedacos = Separa(resposta, ',');
    // "1800,1200," splits into three pieces and loses the empty last one, while "1800,,1200" keeps
    // its gap and is refused. A single empty piece is not dropped, so an empty reply does not pass
    // for a valid list with no entries.
    if (pedacos.size() > 1 && Apara(pedacos.back()).empty())
        pedacos.pop_back();
    if (std::ranges::all_of(pedacos, EhContadorDaResposta))
        return true;
    // Good pieces beside a bad one are discarded too, so a caller that goes through the list after
    // a failure finds nothing.
    pedacos.clear();
    return SetErro(ErroImpressora::RespostaInvalida);
}

// The number stays a text, which keeps its leading zeros. A reply that is not made of digits is
// cleared, so the caller cannot show or store it by mistake.
bool CCFImpressoraClassica::LeContadorTexto(std::string_view funcao, size_t tamanho, std::string& numero) {
    if (!LeTexto(funcao, tamanho, numero))
        return false;
    if (EhContadorDaResposta(numero))
        return true;
    numero.clear();
    return SetErro(ErroImpressora::RespostaInvalida);
}

bool CCFImpressoraClassica::NumeroOrdemOperacao(std::string& numero) {
    return LeContadorTexto("NumeroCupom", 8, numero);
}

bool CCFImpressoraClassica::NumeroCupomFiscal(std::string& numero) {
    // The length of this counter varies between libraries, so its size is part of m_tamanhos too.
    return LeContadorTexto("ContadorCupomFiscalMFD", m_tamanhos.contadorCupom, numero);
}

bool CCFImpressoraClassica::NumeroComprovanteCredito(uint32_t& numero) {
    return LeNumero("ContadorComprovantesCreditoMFD", 5, numero);
}

bool CCFImpressoraClassica::NumeroIntervencoesTecnicas(uint16_t& numero) {
    return LeNumero("NumeroIntervencoes", 5, numero);
}

bool CCFImpressoraClassica::NumeroOperacoesNaoFiscais(int32_t& numero) {
    return LeNumero("NumeroOperacoesNaoFiscais", 7, numero);
}

bool CCFImpressoraClassica::NumeroCuponsCancelados(uint16_t& numero) {
    return LeNumero("NumeroCuponsCancelados", 5, numero);
}

bool CCFImpressoraClassica::NumeroReducoesZ(uint16_t& numero) {
    return LeNumero("NumeroReducoes", 5, numero);
}

bool CCFImpressoraClassica::NumeroRelatoriosGerenciais(uint32_t& numero) {
    return LeNumero("ContadorRelatoriosGerenciaisMFD", 7, numero);
}

bool CCFImpressoraClassica::LeData(std::string_view funcao, CCFDataEx& data) {
    std::string texto;
    // Seven is one more than the six digits that EhDataOuHora demands.
    if (!LeTexto(funcao, 7, texto))
        return false;
    if (!EhDataOuHora(texto))
        return SetErro(ErroImpressora::RespostaInvalida);
    // Only the date is set. After a failure data keeps what the caller had in it.
    data.SetData(texto);
    return true;
}

bool CCFImpressoraClassica::LeDataHora(std::string_view funcao, CCFDataEx& dataHora) {
    BufferResposta data(7), hora(7);
    if (!Chama(funcao, data, hora))
        return false;
    // Both texts are checked before either is stored, so a bad time does not leave a new date
    // beside an old hour.
    if (!EhDataOuHora(data.Texto()) || !EhDataOuHora(hora.Texto()))
        return SetErro(ErroImpressora::RespostaInvalida);
    dataHora.SetData(data.Texto());
    dataHora.SetHora(hora.Texto());
    return true;
}

bool CCFImpressoraClassica::DataHoraAtualImpressora(CCFDataEx& dataHora) {
    return LeDataHora("DataHoraImpressora", dataHora);
}

bool CCFImpressoraClassica::DataUltimoMovimento(CCFDataEx& data) {
    return LeData("DataMovimento", data);
}

bool CCFImpressoraClassica::DataHoraUltimaReducaoZ(CCFDataEx& dataHora) {
    return LeDataHora("DataHoraReducao", dataHora);
}

bool CCFImpressoraClassica::DataMovimentoUltimaRDZ(CCFDataEx& data) {
    return LeData("DataMovimentoUltimaReducaoMFD", data);
}

// Reads the standard reply of the last reduction in a fixed order: split by position, check,
// convert, then mark the ISSQN rates. It is a step for derived drivers, which also get the pieces
// for whatever they read in addition. The COOs of the period are not in it; LeCOOs brings them.
bool CCFImpressoraClassica::LeUltimaReducao(Z& dados, std::vector<std::string>& pedacos) {
    using namespace LeituraReducaoZ;
    dados = {};
    if (!LePedacosPorPosicao("DadosUltimaReducaoMFD", 1280, pedacos))
        return false;
    // Positions are checked before any conversion, so a malformed reply leaves dados zeroed
    // instead of partly filled.
    if (!SaoContadores(pedacos, kCamposReducao) ||
        !SaoContadores(pedacos, {kModo, kContadoresNaoFiscais, kContadoresRelatorios, kValoresAliquotas, kAliquotas,
                                 kDataMovimento}))
        return SetErro(ErroImpressora::RespostaInvalida);
    LeCampos(pedacos, kCamposReducao, dados);
    // The mode arrives as a number, and any value other than zero sets the flag.
    dados.cModoReducao = ConverteTextoParaCY(Pedaco(pedacos, kModo)) != 0;
    dados.ulDataMovimento = ConverteTextoParaData(Pedaco(pedacos, kDataMovimento));
    LeContadores(Pedaco(pedacos, kContadoresNaoFiscais), Pedaco(pedacos, kContadoresRelatorios), dados);
    LeAliquotas(Pedaco(pedacos, kAliquotas), 4, Pedaco(pedacos, kValoresAliquotas), dados);

    REG_PXPRINT_LISTA_ALIQUOTAS programadas;
    // The reduction lists rates without telling ICMS from ISSQN, so the programmed rates are read
    // from the printer. The call is virtual, and a driver with another rate function is used
    // automatically. If it fails, the method returns false although the figures are already in
    // dados.
    if (!VerificaAliquotas(&programadas))
        return false;
    // Has to run after LeAliquotas, since it marks entries which that call puts into dados.
    MarcaISSQN(programadas, dados);
    return true;
}

// Completes the result of LeUltimaReducao and must come after it, because that method resets the
// structure. GetCOOsUltimaReducaoZ is virtual, so each driver can find the two numbers in its own
// way.
bool CCFImpressoraClassica::LeCOOs(Z& dados) {
    std::string primeiro, ultimo;
    if (!GetCOOsUltimaReducaoZ(primeiro, ultimo))
        return false;
    LeCampoResposta(primeiro, dados.ulCOOInicial);
    LeCampoResposta(ultimo, dados.ulCOOFinal);
    return true;
}

bool CCFImpressoraClassica::VerificarImpressoraLigada() {
    return PerguntaSeLigada("VerificaImpressoraLigada");
}

bool CCFImpressoraClassica::VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado) {
    *estado = {};
    // The function writes four values, so st3 needs a variable even though nothing is taken from
    // it.
    int32_t ack = 0, st1 = 0, st2 = 0, st3 = 0;
    return Chama("VerificaEstadoImpressoraMFD", &ack, &st1, &st2, &st3) && CompletaEstado(st1, st2, *estado);
}

// Spreads the bits of the two status values over the fields: st1 = 66 is 64 + 2, bits 6 and 1,
// which sets cPoucoPapel and cCupomFiscalAberto.
bool CCFImpressoraClassica::CompletaEstado(int32_t st1, int32_t st2, Estado& estado) {
    for (size_t bit = 0; bit < std::size(kBitsST1); ++bit) {
        estado.*kBitsST1[bit] = st1 >> bit & 1;
        estado.*kBitsST2[bit] = st2 >> bit & 1;
    }
    // Called after the loop on purpose: the flags overwrite the open coupon, the full fiscal
    // memory and the cancelling field that the status bits have just set.
    return FlagsFiscais(estado);
}

bool CCFImpressoraClassica::FlagsFiscais(REG_PXPRINT_STATUS_IMPRESSORA& estado) {
    int32_t flags = 0;
    // If the call fails, the fields keep the values from the status bits, but the whole status is
    // reported as failed.
    if (!Chama("FlagsFiscais", &flags))
        return false;
    estado.cCupomFiscalAberto = (flags & kCupomAberto) != 0;
    estado.cFechamentoPagamentosIniciado = (flags & kPagamentosIniciados) != 0;
    estado.cHorarioVerao = (flags & kHorarioVerao) != 0;
    estado.cReducaoZEfetuada = (flags & kReducaoEfetuada) != 0;
    estado.cMemoriaFiscalCheia = (flags & kMemoriaCheia) != 0;
    // Inverted: flags = 33 contains 32, so cancelling is allowed and the field becomes 0; flags =
    // 1 makes it 1.
    estado.cCancelamentoNaoPermitido = (flags & kPodeCancelar) == 0;
    return true;
}

bool CCFImpressoraClassica::NumeroCaixa(std::string& numero) {
    return LeTexto("NumeroCaixa", 5, numero);
}

bool CCFImpressoraClassica::NumeroLoja(std::string& numero) {
    return LeTexto("NumeroLoja", 5, numero);
}

bool CCFImpressoraClassica::NumeroSerie(std::string& numero) {
    return LeTexto("NumeroSerieMFD", 21, numero);
}

bool CCFImpressoraClassica::VerificaTipoImpressora(uint16_t& tipo) {
    int32_t lido = 0;
    const bool leu = Chama("VerificaTipoImpressora", &lido);
    tipo = static_cast<uint16_t>(lido);
    return leu;
}

bool CCFImpressoraClassica::VerificaTipoImpressoraSrt(std::string& tipo) {
    uint16_t numero = 0;
    const bool leu = VerificaTipoImpressora(numero);
    // Type 2 gives the third entry. A number past the end takes entry 0, so an unknown type yields
    // an empty text and not a read outside the table.
    tipo = kTiposImpressora[numero < std::size(kTiposImpressora) ? numero : 0];
    return leu;
}

bool CCFImpressoraClassica::VersaoFirmware(std::string& versao) {
    return LeTexto("VersaoFirmwareMFD", m_tamanhos.versao, versao);
}

// The three texts are copied out even when the call fails, so the result has to be looked at
// before they are used.
bool CCFImpressoraClassica::MarcaModeloTipoImpressora(std::string& marca, std::string& modelo, std::string& tipo) {
    BufferResposta marcaLida(16), modeloLido(21), tipoLido(8);
    const bool leu = Chama("MarcaModeloTipoImpressoraMFD", marcaLida, modeloLido, tipoLido);
    marca = marcaLida.Texto();
    modelo = modeloLido.Texto();
    tipo = tipoLido.Texto();
    return leu;
}

bool CCFImpressoraClassica::DataHoraSoftwareBasico(CCFDataEx* dataHora) {
    BufferResposta usuario(m_tamanhos.gravacao), software(m_tamanhos.gravacao), adicional(m_tamanhos.gravacaoAdicional);
    const bool leu = Chama(kDadosGravacao, usuario, software, adicional);
    const std::string texto = Apara(software.Texto());
    // Date and time come in one text: the first 10 characters are the date and everything from
    // position 10 on is the time. It is trimmed first, because leading blanks would shift that
    // split.
    dataHora->SetData(Esquerda(texto, 10));
    dataHora->SetHora(Meio(texto, 10));
    return leu;
}

bool CCFImpressoraClassica::IndicadorMFAdicional(uint8_t& indicador) {
    BufferResposta usuario(m_tamanhos.gravacao), software(m_tamanhos.gravacao), adicional(m_tamanhos.gravacaoAdicional);
    const bool leu = Chama(kDadosGravacao, usuario, software, adicional);
    // Padding to one character guarantees that front() has something to return: an empty reply
    // gives a blank instead of undefined behaviour.
    indicador = PreencheDireita(Apara(adicional.Texto()), 1).front();
    return leu;
}

bool CCFImpressoraClassica::VerificaModoOperacao(uint8_t* modo) {
    // Only a reply that starts with '1' means truncation. Anything else, an empty reply included,
    // is reported as rounding, so the return value tells whether the mode was really read.
    BufferResposta trunca(m_tamanhos.truncamento);
    const bool leu = Chama("VerificaTruncamento", trunca);
    *modo = trunca.Texto().starts_with('1') ? kModoTrunca : kModoArredonda;
    return leu;
}

bool CCFImpressoraClassica::VerificarFormasPagamentoMFD(REG_PXPRINT_LISTA_FORMA_PAGAMENTO* formas) {
    return LeFormasPagamento("VerificaFormasPagamentoMFD", 920, /*larguraValor=*/14, *formas);
}

// Each piece is one payment method of fixed-width fields: name, two values and a flag. With
// larguraValor 14 that is 16 + 14 + 14 + 1 = 45 characters. The width is a parameter because
// drivers receive values of different lengths.
bool CCFImpressoraClassica::LeFormasPagamento(std::string_view funcao, size_t tamanho, size_t larguraValor,
                                              REG_PXPRINT_LISTA_FORMA_PAGAMENTO& formas) {
    formas.clear();
    std::vector<std::string> pedacos;
    const bool leu = LePedacos(funcao, tamanho, pedacos);
    // The view is a copy that RetiraCampo shortens from the front, so the calls below must stay in
    // the order of the fields.
    for (std::string_view pedaco : pedacos) {
        REG_PXPRINT_FORMA_PAGAMENTO forma{};
        GravaCampo(forma.szNome, RetiraCampo(pedaco, 16));
        LeCampoResposta(RetiraCampo(pedaco, larguraValor), forma.vValor1);
        LeCampoResposta(RetiraCampo(pedaco, larguraValor), forma.vValor2);
        forma.cVinculado = RetiraCampo(pedaco, 1) == "1";
        // Slots without a name are not programmed in the printer and are left out, so an index in
        // formas is not the number of the slot.
        if (!VeCampo(forma.szNome).empty())
            formas.push_back(forma);
    }
    return leu;
}

bool CCFImpressoraClassica::VerificaTotalizadoresNaoFiscais(std::vector<std::string>* nomes) {
    return LeNomes("VerificaTotalizadoresNaoFiscaisMFD", 600, *nomes);
}

bool CCFImpressoraClassica::VerificaRelatoriosGerenciais(REG_PXPRINT_LISTA_RELATORIO_GERENCIAL* relatorios) {
    return LeRelatorios("VerificaRelatorioGerencialMFD", m_tamanhos.relatorios, *relatorios);
}

bool CCFImpressoraClassica::ProgramaAliquotas(const REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) {
    // AliquotasCabem looks at the whole list before anything is programmed. From then on a refusal
    // stops the loop, and rates sent before it remain in the printer.
    return AliquotasCabem(*aliquotas) && std::ranges::all_of(*aliquotas, [&](const REG_PXPRINT_ALIQUOTA& aliquota) {
        return Chama("ProgramaAliquota", FormataPercentual(aliquota.vAliquota), aliquota.cISSQN ? 1 : 0);
    });
}

bool CCFImpressoraClassica::ProgramaFormaPagamento(std::string_view nome, bool vinculada) {
    // The name is cut to 15 characters and the link to a voucher goes as the text "1" or "0".
    return Chama("ProgramaFormaPagamentoMFD", Esquerda(nome, 15), vinculada ? "1" : "0");
}

bool CCFImpressoraClassica::ProgramaCaracterAutenticacao(std::string_view caracteres) {
    constexpr size_t kColunas = 18;
    std::vector<std::string> colunas;
    // The printer wants exactly 18 numbers of three digits, so "AB" becomes "065,066,000" and so
    // on with zeros, and characters after the 18th are ignored. The cast keeps bytes above 127
    // positive: 0xE1 gives 225, where a signed char would give -31.
    for (size_t i = 0; i < kColunas; ++i)
        colunas.push_back(FormataZeros(i < caracteres.size() ? static_cast<uint8_t>(caracteres[i]) : 0, 3));
    return Chama("ProgramaCaracterAutenticacao", Junta(colunas, ","));
}

bool CCFImpressoraClassica::ProgramaArredondamento() {
    return Chama("ProgramaArredondamento");
}

bool CCFImpressoraClassica::ProgramaTruncamento() {
    return Chama("ProgramaTruncamento");
}

// The printer only switches from one state to the other.
bool CCFImpressoraClassica::ProgramaHorarioVerao(bool) {
    // Each call reverses the current setting, so the caller should first compare the wanted state
    // with cHorarioVerao from the printer status.
    return Chama("ProgramaHorarioVerao");
}

bool CCFImpressoraClassica::SetNomeAplicativo() {
    // Nothing is sent to the printer. Success lets the common start-up go on; a driver whose
    // firmware stores the name overrides this.
    return true;
}
