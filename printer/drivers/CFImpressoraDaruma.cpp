// Settings, documents and programming. What is read from the printer is in CFImpressoraDarumaLeituras.cpp.
#include "printer/drivers/CFImpressoraDaruma.h"

#include <algorithm>

#include "base/IdentidadePAF.h"
#include "base/settings/Paths.h"
#include "printer/FormatoImpressora.h"

using namespace FormatoImpressora;

namespace {

// The one return code that is not judged by kRetornos: TrataRetorno answers it by asking the
// printer for its extended error.
constexpr int32_t kErroEstendido = -12;

// Here 1 is success and 0 is a communication failure, so a return code must not be tested as if
// zero meant that all went well.
constexpr RetornoFabricante kRetornos[] = {
    {1, ErroImpressora::Nenhum},
    {0, ErroImpressora::Comunicacao},
    {-1, ErroImpressora::Execucao},
    {-2, ErroImpressora::ParametroInvalido},
    {-3, ErroImpressora::AliquotaNaoProgramada},
    {-5, ErroImpressora::Porta},
    {-6, ErroImpressora::Desligada},
    {-8, ErroImpressora::ArquivoRetorno},
    {-24, ErroImpressora::FormaPagamentoNaoProgramada},
    {-25, ErroImpressora::TotalizadorNaoProgramado},
    {-104, ErroImpressora::Fabricante32},
    {-105, ErroImpressora::Fabricante33},
};

// Codes told by rStatusUltimoCmdInt_ECF_Daruma, a numbering of its own: 0 is success here but a
// communication error in kRetornos, so the two tables cannot be merged.
constexpr RetornoFabricante kErrosEstendidos[] = {
    {0, ErroImpressora::Nenhum},
    {36, ErroImpressora::TotalizadorInvalido},
    {75, ErroImpressora::FimPapel},
    {118, ErroImpressora::FormaPagamentoNaoProgramada},
};

// Shared by SetConfiguracao, which writes "T", and by ProgramaArredondamento and
// ProgramaTruncamento, which write "A" and "T". Configuring again therefore undoes an earlier
// choice of rounding.
constexpr char kChaveArredondamento[] = "ECF\\ArredondarTruncar";
constexpr char kChaveAplicativo[] = "ECF\\MensagemApl1";
// The name of a key in the section START, not a folder: LocalizaArquivo reads the folder from it.
// SetConfiguracao writes the same key with its section in front.
constexpr char kPastaRelatorios[] = "LocalArquivosRelatorios";
// Joins the rates in ProgramaAliquotas and is also told to the library by Cadastra. Both must use
// the same character, or the library could not split the list.
constexpr char kSeparador[] = "|";
constexpr char kAcrescimo[] = "A$";
constexpr char kDesconto[] = "D$";

// The date without separators, as most of the reports take it. ReducaoZ and GerarArquivoMFDEspelho
// send the form with the short year instead, so the two are not interchangeable.
std::string DataLonga(uint32_t data) {
    return CCFDataEx(data).GetData("");
}

}  // namespace

CCFImpressoraDaruma::CCFImpressoraDaruma() : CCFImpressora("DarumaFrameWork.dll", "") {}

// Turns the last return code into the driver's error. For example, -6 becomes Desligada straight
// from kRetornos, while -12 costs a second call to the library to learn the cause.
bool CCFImpressoraDaruma::TrataRetorno() {
    return m_retorno == kErroEstendido ? TrataErroEstendido() : SetErro(ErroDoRetorno(kRetornos, m_retorno));
}

// The question overwrites m_retorno, so the test below is about the question and no longer about
// the command that failed. With an answer above 0 and `erro` at 75 the result is FimPapel; with an
// answer of 0 or less it is Desconhecido, whatever `erro` holds.
bool CCFImpressoraDaruma::TrataErroEstendido() {
    int32_t erro = 0, aviso = 0;
    // A question that failed leaves `erro` at 0, which is not the printer saying that all went well.
    return Invoca("rStatusUltimoCmdInt_ECF_Daruma", &erro, &aviso) &&
           SetErro(m_retorno > 0 ? ErroDoRetorno(kErrosEstendidos, erro) : ErroImpressora::Desconhecido);
}

// The key goes with its section in one text, such as "ECF\PortaSerial", while LeValorRegistro
// takes section and key apart. The value is copied into a string because a string_view need not
// end in a zero.
bool CCFImpressoraDaruma::AlteraValorRegistro(const char* chave, std::string_view valor) {
    return Chama("regAlterarValor_Daruma", chave, std::string(valor));
}

// Writes `valor` even when the reading fails, so a caller has to look at the result before it uses
// the text.
bool CCFImpressoraDaruma::LeValorRegistro(const char* secao, const char* chave, std::string& valor) {
    BufferResposta resposta(512);
    const bool leu = Chama("regRetornaValorChave_DarumaFramework", secao, chave, resposta);
    valor = Apara(resposta.Texto());
    return leu;
}

// Asks the library each time and remembers nothing, so the answer follows a folder that
// SetConfiguracao has changed in the meantime.
std::string CCFImpressoraDaruma::GetDiretorioArquivos() {
    std::string pasta;
    LeValorRegistro("START", "LocalArquivos", pasta);
    return pasta;
}

std::string CCFImpressoraDaruma::GetPathArquivoRetorno() {
    return ConcatenaPath(GetDiretorioArquivos(), "Retorno.txt");
}

// `pasta` is the key that holds the folder. Only the path is put together here: success does not
// tell that the file exists, and when the folder cannot be read `arquivo` stays as it was.
bool CCFImpressoraDaruma::LocalizaArquivo(const char* pasta, std::string_view nome, std::string* arquivo) {
    std::string caminho;
    if (!LeValorRegistro("START", pasta, caminho))
        return false;
    *arquivo = ConcatenaPath(caminho, nome);
    return true;
}

uint32_t CCFImpressoraDaruma::GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const {
    return TamanhoDaInformacao(tipo, 20, 619);
}

// No call to the library is needed: the port is a setting that SetConfiguracao writes under
// ECF\PortaSerial. Opening only clears the error, and so does closing, so success here does not
// show that a printer answers.
bool CCFImpressoraDaruma::AbrePorta() {
    return SetErro(ErroImpressora::Nenhum);
}

bool CCFImpressoraDaruma::FechaPorta() {
    return SetErro(ErroImpressora::Nenhum);
}

bool CCFImpressoraDaruma::SetConfiguracao(const REG_PXPRINT_CONFIG_IMPRESSORA& configuracao) {
    // Only the drawer mode and the port come from the caller; the other values are fixed or come
    // from the program. Both folders are the installation folder, which is where LocalizaArquivo
    // will then find the reports.
    const std::pair<const char*, std::string> chaves[] = {
        {"START\\LocalArquivos", GetPathInstalacao()},
        {"START\\LocalArquivosRelatorios", GetPathInstalacao()},
        {"ECF\\AguardarImpressao", "1"},
        {kChaveArredondamento, "T"},
        {"ECF\\CaracterSeparador", ","},
        {"ECF\\EncontrarECF", "2"},
        {kChaveAplicativo, GetIdentificacaoAplicativo()},
        {"ECF\\MensagemApl2", ""},
        {"ECF\\MensagemAviso", ""},
        {"ECF\\TituloMensagem", ""},
        {"ECF\\ModoGaveta", LeCampo(configuracao.szModoGaveta)},
        {"ECF\\PortaSerial", LeCampo(configuracao.szPorta)},
        {"ECF\\ReducaoZAutomatica", "0"},
        {"ECF\\SinalSonoroIniciar", "0"},
        {"ECF\\AguardarBitmapRZ", "1"},
        {"ECF\\REDUCAOZ\\TimeOutReducaoZ", "300"},
    };
    // The keys are written in the order of the list and the first refusal stops it. Those before
    // it stay written, so a failure can leave the settings half changed.
    return Invoca("eDefinirModoRegistro_Daruma", "2") && std::ranges::all_of(chaves, [&](const auto& chave) {
               return AlteraValorRegistro(chave.first, chave.second);
           });
}

bool CCFImpressoraDaruma::GetConfiguracao(REG_PXPRINT_CONFIG_IMPRESSORA* configuracao) {
    *configuracao = {};
    std::string gaveta, porta;
    // Both values are read before either is stored, so a failure leaves the record empty and never
    // with a drawer mode but no port.
    if (!LeValorRegistro("ECF", "ModoGaveta", gaveta) || !LeValorRegistro("ECF", "PortaSerial", porta))
        return false;
    GravaCampo(configuracao->szModoGaveta, gaveta);
    GravaCampo(configuracao->szPorta, porta);
    return true;
}

bool CCFImpressoraDaruma::AberturaDoDia(CURRENCY valor, std::string_view formaPagamento) {
    // The X reading comes first, and if it fails no money is registered. A value of zero or less
    // opens the day with the reading alone. The supply is not made through EfetuaSuprimento,
    // because that one does not pass on the payment method.
    return LeituraX() &&
           (valor <= 0 || Chama("iSuprimento_ECF_Daruma", FormataValor(valor), std::string(formaPagamento)));
}

bool CCFImpressoraDaruma::FechamentoDoDia() {
    CCFDataEx agora;
    // The date and time are the printer's own, not the computer's. If they cannot be read, the
    // reduction is not attempted.
    return DataHoraAtualImpressora(agora) && ReducaoZ(agora);
}

bool CCFImpressoraDaruma::LeituraX() {
    return Chama("iLeituraX_ECF_Daruma");
}

bool CCFImpressoraDaruma::ReducaoZ(CCFDataEx dataHora) {
    return Chama("iReducaoZ_ECF_Daruma", dataHora.GetDataAnoCurto(""), dataHora.GetHora(""));
}

// The payment method and the message are not used: the library gets an empty text in their place.
bool CCFImpressoraDaruma::EfetuaSuprimento(CURRENCY valor, std::string_view, std::string_view) {
    return Chama("iSuprimento_ECF_Daruma", FormataValor(valor), "");
}

bool CCFImpressoraDaruma::EfetuaSangria(CURRENCY valor, std::string_view) {
    return Chama("iSangria_ECF_Daruma", FormataValor(valor), "");
}

bool CCFImpressoraDaruma::AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) {
    return Chama("iCFAbrir_ECF_Daruma", TruncaTexto(cupom.szCpfCnpjCliente, 20), TruncaTexto(cupom.szNomeCliente, 30),
                 TruncaTexto(cupom.szEnderecoCliente, 79));
}

bool CCFImpressoraDaruma::VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) {
    // The discount goes along with the sale, always as an amount, and is zero for an item without
    // one. It is formatted with the decimals of the unit price, so vDesconto must be in that
    // scale: a price with three decimals needs a discount with three.
    return Chama("iCFVender_ECF_Daruma", FormataAliquota(item),
                 FormataValor(item.vQuantidade, item.ucDecimaisQuantidade),
                 FormataValor(item.vValorUnitario, item.ucDecimaisValorUnitario), kDesconto,
                 FormataValor(item.vDesconto, item.ucDecimaisValorUnitario), TruncaTexto(item.szCodigoProduto, 14),
                 TruncaTexto(item.szUnidadeMedida, 3), TruncaTexto(item.szDescricao, 233));
}

bool CCFImpressoraDaruma::CancelarItem(uint16_t item) {
    // Item 0 stands for the last one sold, which has a function of its own and needs no number.
    if (item == 0)
        return Chama("iCFCancelarUltimoItem_ECF_Daruma");
    std::string numero;
    // A uint16_t can hold more than the three digits sent here. When FormataInteiro refuses the
    // number, nothing is cancelled.
    return FormataInteiro(item, numero, 3, true) && Chama("iCFCancelarItem_ECF_Daruma", numero);
}

bool CCFImpressoraDaruma::AcrescimoDescontoItem(const REG_PXPRINT_ACRESC_DESC_ITEM_CF& ajuste) {
    std::string numero;
    // cAcrescimo chooses both the function and the kind of amount, and the two must agree: a
    // surcharge goes to iCFLancarAcrescimoItem with "A$", a discount to iCFLancarDescontoItem with
    // "D$".
    return FormataInteiro(ajuste.usItem, numero, 3, true) &&
           Chama(ajuste.cAcrescimo ? "iCFLancarAcrescimoItem_ECF_Daruma" : "iCFLancarDescontoItem_ECF_Daruma", numero,
                 ajuste.cAcrescimo ? kAcrescimo : kDesconto, FormataValor(ajuste.vValor));
}

bool CCFImpressoraDaruma::FecharCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom,
                                      const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos,
                                      std::string_view mensagem) {
    constexpr char kTotaliza[] = "iCFTotalizarCupom_ECF_Daruma";
    constexpr char kSemCupomAdicional[] = "0";
    // Totalling has to come before the payments, and each adjustment is a call of its own. With a
    // surcharge of 2 and no discount only "A$" is sent; with both, "A$" goes first and then "D$".
    if (cupom.vAcrescimo != 0 && !Chama(kTotaliza, kAcrescimo, FormataValor(cupom.vAcrescimo)))
        return false;
    // A coupon without adjustments is totalled with a discount of nothing.
    if ((cupom.vDesconto != 0 || cupom.vAcrescimo == 0) && !Chama(kTotaliza, kDesconto, FormataValor(cupom.vDesconto)))
        return false;
    const auto paga = [&](const REG_PXPRINT_CUPOM_FISCAL_FORMA_PAGAMENTO& pagamento) {
        return Chama("iCFEfetuarPagamentoFormatado_ECF_Daruma", TruncaTexto(pagamento.szNomeFormaPagamento, 20),
                     FormataValor(pagamento.vValorPago));
    };
    // Payments go in the order of the list, and the first that is refused stops the closing: the
    // coupon is then not ended, though the earlier payments were already sent. An empty list goes
    // straight to the ending.
    return std::ranges::all_of(pagamentos, paga) &&
           Chama("iCFEncerrar_ECF_Daruma", kSemCupomAdicional, Esquerda(mensagem, 384));
}

bool CCFImpressoraDaruma::CancelarCupom(const REG_PXPRINT_CUPOM_FISCAL&) {
    return Chama("iCFCancelar_ECF_Daruma");
}

bool CCFImpressoraDaruma::AcionaGaveta() {
    return Chama("eAbrirGaveta_ECF_Daruma");
}

bool CCFImpressoraDaruma::AcionaGuilhotina() {
    return Chama("eAcionarGuilhotina_ECF_Daruma", "1");
}

bool CCFImpressoraDaruma::ImprimeCheque(const REG_PXPRINT_DADOS_CHEQUE* cheque) {
    // The record is read without a test, so `cheque` must not be null. Each text is cut to the
    // width given beside it.
    return Chama("iImprimir_CHEQUE_Daruma", TruncaTexto(cheque->szCodigoBanco, 3), TruncaTexto(cheque->szCidade, 25),
                 DataLonga(cheque->ulData), TruncaTexto(cheque->szFavorecido, 65), TruncaTexto(cheque->szMensagem, 80),
                 FormataValor(cheque->vValor));
}

bool CCFImpressoraDaruma::AbrirComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante,
                                                             std::string_view) {
    std::string parcelas, coo;
    // Both numbers are formatted before the library is called, so one that does not fit leaves no
    // receipt open.
    return FormataInteiro(comprovante.usQuantidadeParcelas, parcelas, 2, true) &&
           FormataInteiro(comprovante.ulCOO, coo, 6, true) &&
           Chama("iCCDAbrir_ECF_Daruma", TruncaTexto(comprovante.szNomeFormaPagamento, 20), parcelas, coo,
                 FormataValor(comprovante.vValor), TruncaTexto(comprovante.szCpfCnpjCliente, 20),
                 TruncaTexto(comprovante.szNomeCliente, 30), TruncaTexto(comprovante.szEnderecoCliente, 79));
}

bool CCFImpressoraDaruma::UsaComprovanteNaoFiscalVinculadoTEF(std::string_view texto) {
    return ImprimeEmBlocos("iCCDImprimirTexto_ECF_Daruma", texto, InformacaoImpressora::BlocoComprovante);
}

bool CCFImpressoraDaruma::FecharComprovanteNaoFiscalVinculado(const REG_PXPRINT_COMPROVANTE_NAO_FISCAL&,
                                                              std::string_view) {
    return Chama("iCCDFechar_ECF_Daruma");
}

bool CCFImpressoraDaruma::AbrirRelatorioGerencial(uint16_t relatorio) {
    // Report 0 is the printer's standard one, opened without an index. Any other number is widened
    // to the 32-bit integer that is passed to the library; the braces let the compiler reject a
    // conversion that could lose digits.
    return relatorio == 0 ? Chama("iRGAbrirPadrao_ECF_Daruma") : Chama("iRGAbrirIndice_ECF_Daruma", int32_t{relatorio});
}

bool CCFImpressoraDaruma::UsaRelatorioGerencial(std::string_view texto, uint16_t) {
    return ImprimeEmBlocos("iRGImprimirTexto_ECF_Daruma", texto, InformacaoImpressora::BlocoRelatorio);
}

bool CCFImpressoraDaruma::FecharRelatorioGerencial() {
    return Chama("iRGFechar_ECF_Daruma");
}

// `destino` is "IMP" to print or "ARQ" to write a file. The library does not hand back the name of
// the file, so GerarArquivoLMFEspelho works it out afterwards.
bool CCFImpressoraDaruma::LeMemoriaFiscal(const Intervalo& intervalo, bool simplificada, const char* destino) {
    std::string primeiro = DataLonga(intervalo.primeiro), ultimo = DataLonga(intervalo.ultimo);
    // For reductions the bounds are numbers and not days, so the texts made above are replaced by
    // numbers of up to four digits. A range by COO, or of everything, is refused before the
    // library is called.
    if (intervalo.tipo == TipoIntervalo::Reducao) {
        if (!FormataInteiro(intervalo.primeiro, primeiro, 4, true) ||
            !FormataInteiro(intervalo.ultimo, ultimo, 4, true))
            return false;
    } else if (intervalo.tipo != TipoIntervalo::Data) {
        return ParametroInvalido();
    }
    // The library's flag runs opposite to `simplificada`: 0 asks for the simplified reading and 1
    // for the complete one.
    return Chama("eMemoriaFiscal_ECF_Daruma", primeiro, ultimo, simplificada ? 0 : 1, destino);
}

bool CCFImpressoraDaruma::ImprimirLMF(const Intervalo& intervalo, bool simplificada) {
    return LeMemoriaFiscal(intervalo, simplificada, "IMP");
}

bool CCFImpressoraDaruma::GerarArquivoLMFEspelho(const Intervalo& intervalo, bool simplificada,
                                                 const CCFControlePathECF*, std::string* arquivo) {
    if (!LeMemoriaFiscal(intervalo, simplificada, "ARQ"))
        return false;
    *arquivo = GetPathArquivoRetorno();
    // GetPathArquivoRetorno gives no status of its own, though it asks the library for the folder.
    // This judges the return code that is left after that question, so `arquivo` counts only when
    // the result is true.
    return TrataRetorno();
}

// A binary file is refused for a range only, here and in GerarArquivoMFDBinario; the methods for
// the whole memory do give a file, by way of GeraMemoriaInteira.
bool CCFImpressoraDaruma::GerarArquivoLMFBinario(const Intervalo&, bool, const CCFControlePathECF*, std::string*) {
    return NaoSuportado();
}

bool CCFImpressoraDaruma::GerarArquivoMFDBinario(const Intervalo&, const CCFControlePathECF*, std::string*) {
    return NaoSuportado();
}

// Accepts a range by COO alone, so for its callers, which deal with dates themselves, a range of
// reductions ends as an invalid parameter. The outputs may be partly changed when it fails.
bool CCFImpressoraDaruma::FormataCOOs(const Intervalo& intervalo, std::string& primeiro, std::string& ultimo) {
    if (intervalo.tipo != TipoIntervalo::COO)
        return ParametroInvalido();
    return FormataInteiro(intervalo.primeiro, primeiro, 6, false) && FormataInteiro(intervalo.ultimo, ultimo, 6, false);
}

bool CCFImpressoraDaruma::GerarArquivoMFDEspelho(const Intervalo& intervalo, const CCFControlePathECF*,
                                                 std::string* arquivo) {
    // A range of everything is reported as not supported, while one by reductions gets as far as
    // FormataCOOs and is reported as an invalid parameter.
    if (intervalo.tipo == TipoIntervalo::Tudo)
        return NaoSuportado();
    const bool porData = intervalo.tipo == TipoIntervalo::Data;
    std::string primeiro = CCFDataEx(intervalo.primeiro).GetDataAnoCurto("");
    std::string ultimo = CCFDataEx(intervalo.ultimo).GetDataAnoCurto("");
    // For dates FormataCOOs is skipped and the texts made above stay; for COOs it replaces them.
    // The "1" or "2" has to match, as it tells the library how to read the bounds.
    if (!(porData || FormataCOOs(intervalo, primeiro, ultimo)) ||
        !Chama("rGerarEspelhoMFD_ECF_Daruma", porData ? "1" : "2", primeiro, ultimo))
        return false;
    // The name is the same for any range, so a later call gives the same path again.
    return LocalizaArquivo("LocalArquivos", "Espelho_MFD.txt", arquivo);
}

bool CCFImpressoraDaruma::GeraCotepe(const std::string& memoria, const Intervalo& intervalo, std::string* arquivo) {
    const bool porData = intervalo.tipo == TipoIntervalo::Data;
    std::string primeiro = DataLonga(intervalo.primeiro), ultimo = DataLonga(intervalo.ultimo);
    // The memory is part of the function's name and of the file's. "MFD" by COO calls
    // rGerarMFD_ECF_Daruma with "COO" and looks for a name that starts with ATO_MFD_COO; "MF" by
    // date calls rGerarMF_ECF_Daruma with "DATAM" and gives ATO_MF_DATA.TXT.
    if (!(porData || FormataCOOs(intervalo, primeiro, ultimo)) ||
        !Chama("rGerar" + memoria + "_ECF_Daruma", porData ? "DATAM" : "COO", primeiro, ultimo))
        return false;
    // The name of a file by COO does end in a blank.
    return LocalizaArquivo(kPastaRelatorios, "ATO_" + memoria + (porData ? "_DATA.TXT" : "_COO.TXT "), arquivo);
}

bool CCFImpressoraDaruma::GerarArquivoLMFCotepe(const Intervalo& intervalo, bool, const CCFControlePathECF*,
                                                std::string* arquivo) {
    return GeraCotepe("MF", intervalo, arquivo);
}

bool CCFImpressoraDaruma::GerarArquivoMFDCotepe(const Intervalo& intervalo, const CCFControlePathECF*,
                                                std::string* arquivo) {
    return GeraCotepe("MFD", intervalo, arquivo);
}

// Unlike GeraCotepe, it has one function for all memories, told by an argument, and works by date
// only. For the same memory both give the same path for a file by date.
bool CCFImpressoraDaruma::GeraRelatorio(const std::string& memoria, uint32_t primeiroDia, uint32_t ultimoDia,
                                        std::string* arquivo) {
    if (!Chama("rGerarRelatorio_ECF_Daruma", memoria, "DATAM", DataLonga(primeiroDia), DataLonga(ultimoDia)))
        return false;
    return LocalizaArquivo(kPastaRelatorios, "ATO_" + memoria + "_DATA.TXT", arquivo);
}

bool CCFImpressoraDaruma::GerarArquivoTDMCotepe(const Intervalo& intervalo, const CCFControlePathECF*,
                                                std::string* arquivo) {
    return GeraRelatorio("TDM", intervalo.primeiro, intervalo.ultimo, arquivo);
}

bool CCFImpressoraDaruma::GeraMemoriaInteira(const std::string& memoria, std::string* arquivo) {
    CCFDataEx inicio, fim;
    // The end is the last Z reduction and not today, so later movement is not asked for. If either
    // date cannot be read, no report is made.
    return DataHoraInicialMemoria(&inicio) && DataHoraUltimaReducaoZ(fim) &&
           GeraRelatorio(memoria, inicio.GetData(), fim.GetData(), arquivo);
}

bool CCFImpressoraDaruma::GerarArquivoLMFBinarioTotal(const CCFControlePathECF*, std::string* arquivo) {
    return GeraMemoriaInteira("MF", arquivo);
}

bool CCFImpressoraDaruma::GerarArquivoMFDBinarioTotal(const CCFControlePathECF*, std::string* arquivo) {
    return GeraMemoriaInteira("MFD", arquivo);
}

bool CCFImpressoraDaruma::Cadastra(const char* tabela, const std::string& texto) {
    return Chama("confCadastrar_ECF_Daruma", tabela, texto, kSeparador);
}

bool CCFImpressoraDaruma::ProgramaRelatoriosGerenciais(const REG_PXPRINT_RELATORIO_GERENCIAL* relatorio) {
    return Cadastra("RG", LeCampo(relatorio->szNome));
}

bool CCFImpressoraDaruma::ProgramaAliquotas(const REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) {
    // The whole list is checked before anything is sent, since all the rates go in a single call.
    if (!AliquotasCabem(*aliquotas))
        return false;
    std::vector<std::string> textos;
    // A service rate is marked by an "S" before its percentage. A goods rate followed by a service
    // rate thus becomes two texts with "|" between them, the second starting with "S".
    for (const REG_PXPRINT_ALIQUOTA& aliquota : *aliquotas)
        textos.push_back((aliquota.cISSQN ? "S" : "") + FormataPercentual(aliquota.vAliquota));
    return Cadastra("ALIQUOTA", Junta(textos, kSeparador));
}

// Whether the method is linked is not passed on; only the name is, cut to 15 characters.
bool CCFImpressoraDaruma::ProgramaFormaPagamento(std::string_view nome, bool) {
    return Cadastra("FPGTO", Esquerda(nome, 15));
}

bool CCFImpressoraDaruma::ProgramaArredondamento() {
    return AlteraValorRegistro(kChaveArredondamento, "A");
}

bool CCFImpressoraDaruma::ProgramaTruncamento() {
    return AlteraValorRegistro(kChaveArredondamento, "T");
}

bool CCFImpressoraDaruma::ProgramaHorarioVerao(bool ligado) {
    return Chama(ligado ? "confHabilitarHorarioVerao_ECF_Daruma" : "confDesabilitarHorarioVerao_ECF_Daruma");
}

bool CCFImpressoraDaruma::SetNomeAplicativo() {
    // Writes the same text to the same key as SetConfiguracao, so the identification can be
    // renewed without writing the other settings again.
    return AlteraValorRegistro(kChaveAplicativo, GetIdentificacaoAplicativo());
}
