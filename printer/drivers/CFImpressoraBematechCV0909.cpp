/*
 * Drives the Convênio 09/09 variant of the printer by turning each request into text arguments for
 * a library function, most of them with a CV0909 suffix, and by parsing the comma-separated
 * replies. Commands are chained with &&, so the first refusal ends the sequence and later steps
 * are not sent. The Z reduction is put together from two readings: the base class supplies
 * counters that the newer reply lacks, and LePedacosReducao supplies the rest by position. Replies
 * are checked for digits before they are converted, and a malformed one ends in RespostaInvalida.
 */
#include "printer/drivers/CFImpressoraBematechCV0909.h"

#include <algorithm>

#include "base/IdentidadePAF.h"
#include "printer/FormatoImpressora.h"
#include "printer/drivers/LeituraReducaoZ.h"

using namespace FormatoImpressora;
using namespace LeituraReducaoZ;

namespace {

// Positions in the reply split by LePedacosReducao, counted from 0. From kTotalizadores on, the
// pieces repeat in groups of three.
enum PedacoReducao : size_t { kDataMovimento = 1, kEmissao = 2, kCOOInicial = 4, kCOOReducao = 5, kTotalizadores = 16 };
// These closing pieces must be cut off before LeTotalizadores runs, or they would be read as one
// more triple.
constexpr size_t kPedacosFinaisIgnorados = 3;

// One table drives both steps: SaoContadores checks these positions and LeCampos then stores them,
// so a new entry is validated as well as read. The positions belong to this reply alone; the
// standard reading has CRO and CRZ at other places.
constexpr Campo kCamposReducao[] = {
    {0, &Dados::usCRZ},
    {3, &Dados::usCRO},
    {kCOOInicial, &Dados::ulCOOInicial},
    {kCOOReducao, &Dados::ulCOOReducaoZ},
    {7, &Dados::vVendaBruta},
    {8, &Dados::vDescontoICMS},
    {9, &Dados::vAcrescimoICMS},
    {10, &Dados::vCancelamentoICMS},
    {11, &Dados::vDescontoISSQN},
    {12, &Dados::vAcrescimoISSQN},
    {13, &Dados::vCancelamentoISSQN},
};

// What only the older firmware's reading tells.
void CopiaDaLeituraPadrao(const Dados& padrao, Dados& dados) {
    // The members differ in type, so the lambda takes a pack of member pointers and the fold
    // assigns them one after another.
    const auto copia = [&](auto... membros) { ((dados.*membros = padrao.*membros), ...); };
    copia(&Dados::cModoReducao, &Dados::ulContadorNaoFiscal, &Dados::ulContadorCupomFiscal,
          &Dados::ulContadorRelatorioGerencial, &Dados::ulContadorFitaDetalhe, &Dados::usNaoFiscaisCancelados,
          &Dados::usCuponsCancelados, &Dados::usComprovantesCredito, &Dados::usComprovantesCreditoNaoEmitidos,
          &Dados::usComprovantesCreditoCancelados, &Dados::vDescontoNaoFiscal, &Dados::vAcrescimoNaoFiscal,
          &Dados::vCancelamentoNaoFiscal, &Dados::usQuantidadeContadoresNaoFiscais,
          &Dados::usQuantidadeContadoresRelatorio);
    // Arrays cannot be assigned like the members above, so these two are copied element by
    // element.
    std::ranges::copy(padrao.usContadorTotalizadorNaoFiscal, dados.usContadorTotalizadorNaoFiscal);
    std::ranges::copy(padrao.usContadorRelatorio, dados.usContadorRelatorio);
}

// A totaliser without a rate counts in its tax total and is also listed by name.
void IncluiSemAliquota(std::string_view codigo, CURRENCY valor, Dados& dados) {
    // When IncluiNaoFiscal returns false, the amount is not added to a tax total either.
    if (!IncluiNaoFiscal(codigo, valor, dados))
        return;
    // Here the second character marks ISSQN, since the first one tells the kind: "FS1" adds to
    // vSubstituicaoISSQN and "F1" to vSubstituicaoICMS. For totalisers with a rate,
    // LeTotalizadores looks at the first character instead.
    const bool issqn = Meio(codigo, 1, 1) == "S";
    if (codigo.starts_with('F'))
        (issqn ? dados.vSubstituicaoISSQN : dados.vSubstituicaoICMS) += valor;
    else if (codigo.starts_with('I'))
        (issqn ? dados.vIsentoISSQN : dados.vIsentoICMS) += valor;
    else if (codigo.starts_with('N'))
        (issqn ? dados.vNaoTributadoISSQN : dados.vNaoTributadoICMS) += valor;
}

// They come as triples of code, rate and amount. False for a rate or an amount that is not digits.
bool LeTotalizadores(const std::vector<std::string>& pedacos, Dados& dados) {
    // The test on i + 2 leaves out an incomplete last group. With 25 pieces the triples start at
    // 16, 19 and 22; with 24 the last one starts at 19.
    for (size_t i = kTotalizadores; i + 2 < pedacos.size(); i += 3) {
        if (!SaoContadores(pedacos, {i + 1, i + 2}))
            return false;
        const CURRENCY aliquota = ConverteTextoDecimaisParaCY(pedacos[i + 1]);
        const CURRENCY valor = ConverteTextoDecimaisParaCY(pedacos[i + 2]);
        // A rate of zero means the code itself tells the tax treatment, so the amount goes by name
        // rather than by rate.
        if (aliquota != 0)
            IncluiAliquota(aliquota, valor, pedacos[i].starts_with('S'), dados);
        else
            IncluiSemAliquota(pedacos[i], valor, dados);
    }
    return true;
}

}  // namespace

uint32_t CCFImpressoraBematechCV0909::GetTamanhoInformacaoImpressora(InformacaoImpressora tipo) const {
    return TamanhoDaInformacao(tipo, 15, 1024);
}

bool CCFImpressoraBematechCV0909::AbrirCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom) {
    // Punctuation is removed before the cut to 14: a formatted CNPJ has 18 characters, and cutting
    // first would lose its last digits. A null document is sent as an empty text.
    const std::string documento = Esquerda(RemoveCaracteres(VeCampo(cupom.szCpfCnpjCliente), "./-"), 14);
    return Chama("AbreCupomCV0909", EhCPFCNPJNulo(documento) ? "" : documento, TruncaTexto(cupom.szNomeCliente, 30),
                 TruncaTexto(cupom.szEnderecoCliente, 79));
}

bool CCFImpressoraBematechCV0909::VenderItem(const REG_PXPRINT_CUPOM_FISCAL_ITEM& item) {
    constexpr int32_t kDecimaisQuantidade = 3;
    constexpr char kTrunca[] = "T";
    // Two decimals would charge 2,999 as 2,99.
    const int decimaisPreco = FormataValor(item.vValorUnitario, 3).ends_with('0') ? 2 : 3;
    if (!Chama(
            "VendeItemCV0909", PreencheDireita(TruncaTexto(item.szCodigoProduto, 49), 3),
            TruncaTexto(item.szDescricao, 200),
            FormataAliquotaCV0909(VeCampo(item.szCodigoAliquota), item.cSituacaoTributaria, item.cTipoProdutoServico),
            FormataValor(item.vQuantidade, kDecimaisQuantidade), kDecimaisQuantidade,
            FormataValor(item.vValorUnitario, decimaisPreco), PreencheDireita(TruncaTexto(item.szUnidadeMedida, 2), 2),
            std::to_string(decimaisPreco), kTrunca))
        return false;
    // Left at zero, cAcrescimo makes AcrescimoDescontoItem send "D". The item number is not known
    // before the sale, so the printer is asked for it afterwards. False can therefore also mean
    // that the item was sold and only its discount failed.
    REG_PXPRINT_ACRESC_DESC_ITEM_CF desconto{.vValor = item.vDesconto};
    return item.vDesconto == 0 || (NumeroUltimoItemVendido(desconto.usItem) && AcrescimoDescontoItem(desconto));
}

bool CCFImpressoraBematechCV0909::AcrescimoDescontoItem(const REG_PXPRINT_ACRESC_DESC_ITEM_CF& ajuste) {
    std::string numero;
    // The item goes as three digits, 7 as "007", and nothing is sent when the number does not fit.
    // The amount is formatted by FormataValorCentavos, unlike in the classic driver's version of
    // this method.
    return FormataInteiro(ajuste.usItem, numero, 3, true) &&
           Chama("AcrescimoDescontoItemCV0909", numero, ajuste.cAcrescimo ? "A" : "D", "$",
                 FormataValorCentavos(ajuste.vValor));
}

bool CCFImpressoraBematechCV0909::FecharCupom(const REG_PXPRINT_CUPOM_FISCAL& cupom,
                                              const REG_PXPRINT_LISTA_CUPOM_FORMA_PAGTO& pagamentos,
                                              std::string_view mensagem) {
    // This firmware takes one net surcharge or discount and payments without instalments, which is
    // what these two helpers send. The order is fixed: payments are only sent once the closing has
    // been started.
    return IniciaFechamento(cupom) && PagaETermina(pagamentos, mensagem);
}

bool CCFImpressoraBematechCV0909::AbrirComprovanteNaoFiscalVinculado(
    const REG_PXPRINT_COMPROVANTE_NAO_FISCAL& comprovante, std::string_view) {
    std::string coo;
    return FormataInteiro(comprovante.ulCOO, coo, 6, true) &&
           Chama("AbreComprovanteNaoFiscalVinculado", TruncaTexto(comprovante.szNomeFormaPagamento, 16),
                 FormataValor(comprovante.vValor), coo);
}

bool CCFImpressoraBematechCV0909::AbrirRelatorioGerencial(uint16_t relatorio) {
    std::string numero;
    // Report 0 stands for the first report, so both 0 and 1 are sent as "01".
    return FormataInteiro(relatorio == 0 ? 1 : relatorio, numero, 2, true) &&
           Chama("AbreRelatorioGerencialCV0909", numero);
}

bool CCFImpressoraBematechCV0909::UsaRelatorioGerencial(std::string_view texto, uint16_t) {
    // An empty text counts as printed and no call is made.
    return texto.empty() || ImprimeEmBlocos("UsaRelatorioGerencialCV0909", texto, InformacaoImpressora::BlocoRelatorio);
}

bool CCFImpressoraBematechCV0909::FecharRelatorioGerencial() {
    return Chama("FechaRelatorioGerencialCV0909", 1);
}

bool CCFImpressoraBematechCV0909::NumeroSerie(std::string& numero) {
    return LeTexto("NumeroSerieCV0909", 21, numero);
}

bool CCFImpressoraBematechCV0909::NumeroOrdemOperacao(std::string& numero) {
    // Read through LeContadorTexto, so a reply that is not a number is refused instead of being
    // handed on as text.
    return LeContadorTexto("NumeroCupomCV0909", 10, numero);
}

bool CCFImpressoraBematechCV0909::NumeroOperacoesNaoFiscais(int32_t& numero) {
    return LeNumero("NumeroOperacoesNaoFiscaisCV0909", 10, numero);
}

// Read by position, empty pieces included: the stamp of a reduction may be empty, and skipping it would move every
// later figure into another's place.
bool CCFImpressoraBematechCV0909::LePedacosReducao(std::vector<std::string>& pedacos) {
    // Cleared first, so a failed reading leaves no pieces of an earlier one for
    // GetCOOsUltimaReducaoZ to pick up.
    pedacos.clear();
    std::string resposta;
    if (!LeResposta("DadosUltimaReducaoCV0909", 1096, resposta))
        return false;
    pedacos = Separa(resposta, ',');
    return true;
}

// Each output is written only if the reply reaches its position: five pieces are enough for
// primeiro, six are needed for ultimo. After a failed reading there are no pieces, and both keep
// the caller's values.
bool CCFImpressoraBematechCV0909::GetCOOsUltimaReducaoZ(std::string& primeiro, std::string& ultimo) {
    std::vector<std::string> pedacos;
    const bool leu = LePedacosReducao(pedacos);
    if (pedacos.size() > kCOOInicial)
        primeiro = pedacos[kCOOInicial];
    if (pedacos.size() > kCOOReducao)
        ultimo = pedacos[kCOOReducao];
    return leu;
}

bool CCFImpressoraBematechCV0909::DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados) {
    // The base reading goes to a separate structure, because only the members listed in
    // CopiaDaLeituraPadrao are wanted from it. If it fails, the caller's structure is still
    // untouched; a later failure may leave it partly filled.
    Dados padrao;
    if (!CCFImpressoraBematech::DadosUltimaReducaoZ(&padrao))
        return false;
    *dados = {};
    // Must follow the reset of *dados, which would otherwise erase the copied counters.
    CopiaDaLeituraPadrao(padrao, *dados);

    std::vector<std::string> pedacos;
    if (!LePedacosReducao(pedacos))
        return false;
    // The min keeps the unsigned subtraction from wrapping: a reply of 2 pieces shrinks to 0, one
    // of 28 to 25.
    pedacos.resize(pedacos.size() - std::min(pedacos.size(), kPedacosFinaisIgnorados));
    // kEmissao is left out of the check because the stamp may be empty.
    if (!SaoContadores(pedacos, kCamposReducao) || !SaoContadores(pedacos, {kDataMovimento}))
        return SetErro(ErroImpressora::RespostaInvalida);
    LeCampos(pedacos, kCamposReducao, *dados);
    dados->ulDataMovimento = ConverteTextoParaData(Pedaco(pedacos, kDataMovimento));
    CCFDataEx emissao;
    // The stamp holds date and time in one piece: the first 8 characters are the date and the last
    // 6 the time, so 14 characters split with none left over.
    emissao.SetData(Esquerda(Pedaco(pedacos, kEmissao), 8));
    emissao.SetHora(Direita(Pedaco(pedacos, kEmissao), 6));
    dados->ulDataReducao = emissao.GetData();
    dados->ulHoraReducao = emissao.GetHora();
    if (!LeTotalizadores(pedacos, *dados))
        return SetErro(ErroImpressora::RespostaInvalida);
    // The grand total is not taken from this reply; it needs a call of its own, and the whole
    // reading fails if that one does.
    return GrandeTotal(dados->vGrandeTotal);
}

bool CCFImpressoraBematechCV0909::VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado) {
    *estado = {};
    int32_t ack = 0, st1 = 0, st2 = 0;
    // The status is only asked for once DesligaRetornoEstendido has succeeded. CompletaEstado then
    // expands the two status bytes and adds the fiscal flags.
    return DesligaRetornoEstendido() && Chama("VerificaEstadoImpressora", &ack, &st1, &st2) &&
           CompletaEstado(st1, st2, *estado);
}

// The reply has the ICMS rates and then the ISSQN rates, each numbered from 1.
bool CCFImpressoraBematechCV0909::VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) {
    constexpr size_t kAliquotasICMS = 30;
    aliquotas->clear();
    std::vector<std::string> valores;
    // On failure the list of values comes back empty, so aliquotas stays empty too.
    const bool leu = LePedacosNumericos("RetornoAliquotasCV0909", 301, valores);
    for (size_t i = 0; i < valores.size(); ++i) {
        const bool issqn = i >= kAliquotasICMS;
        // Unused slots hold zero and are skipped, but they still count in the numbering: index 2
        // is ICMS rate 3 even if index 1 is empty, and index 30 is ISSQN rate 1.
        if (const CURRENCY valor = ConverteTextoDecimaisParaCY(valores[i]); valor != 0)
            aliquotas->push_back(MontaAliquota(valor, i + 1 - (issqn ? kAliquotasICMS : 0), issqn));
    }
    return leu;
}

bool CCFImpressoraBematechCV0909::ProgramaAliquotas(const REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) {
    // The list is checked as a whole before the first rate is sent. After that, all_of stops at
    // the first refusal, and the rates already sent stay programmed.
    return AliquotasCabem(*aliquotas) && std::ranges::all_of(*aliquotas, [&](const REG_PXPRINT_ALIQUOTA& aliquota) {
        return Chama("ProgramaAliquotaCV0909", FormataPercentual(aliquota.vAliquota), aliquota.cISSQN ? 1 : 0,
                     TruncaTexto(aliquota.szCodigo, 2));
    });
}

bool CCFImpressoraBematechCV0909::ProgramaRelatoriosGerenciais(const REG_PXPRINT_RELATORIO_GERENCIAL* relatorio) {
    return Chama("NomeiaRelatorioGerencialCV0909", FormataZeros(relatorio->usNumero, 2),
                 TruncaTexto(relatorio->szNome, 15));
}

bool CCFImpressoraBematechCV0909::ProgramaFormaPagamento(std::string_view nome, bool vinculada) {
    constexpr size_t kMenorNome = 4;
    // A name such as "Pix", with three characters, is refused here without a call to the printer.
    return nome.size() < kMenorNome ? ParametroInvalido()
                                    : CCFImpressoraBematech::ProgramaFormaPagamento(nome, vinculada);
}

bool CCFImpressoraBematechCV0909::SetNomeAplicativo() {
    // This firmware stores the application's identification, whereas the classic driver only
    // reports success.
    return Chama("ProgramaIdAplicativoCV0909", GetIdentificacaoAplicativo());
}
