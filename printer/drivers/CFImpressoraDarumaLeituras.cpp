// What Daruma's driver reads from the printer.
#include "printer/FormatoImpressora.h"
#include "printer/drivers/CFImpressoraDaruma.h"
#include "printer/drivers/LeituraReducaoZ.h"

using namespace FormatoImpressora;

namespace {

using Estado = REG_PXPRINT_STATUS_IMPRESSORA;
using Z = REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z;

constexpr char kLeEstado[] = "rStatusImpressora_ECF_Daruma";
constexpr size_t kTamanhoEstado = 15;
constexpr char kLeReducao[] = "rRetornarDadosReducaoZ_ECF_Daruma";
constexpr size_t kTamanhoReducao = 1210;

// The status is a text of hexadecimal digits; places count from 1.
struct BitEstado {
    size_t posicao;
    int valor;
};

constexpr BitEstado kSemErro{11, 4};
constexpr BitEstado kGavetaAberta{5, 4};
constexpr std::pair<char Estado::*, BitEstado> kBitsEstado[] = {
    {&Estado::cFimPapel, {8, 8}},          {&Estado::cPoucoPapel, {4, 2}},         {&Estado::cErroRelogio, {11, 1}},
    {&Estado::cCupomFiscalAberto, {7, 2}}, {&Estado::cMemoriaFiscalCheia, {2, 8}}, {&Estado::cReducaoZEfetuada, {4, 8}},
};

constexpr LeituraReducaoZ::Campo kCamposReducao[] = {
    {1, &Z::vGrandeTotal},
    {3, &Z::vDescontoICMS},
    {4, &Z::vDescontoISSQN},
    {5, &Z::vCancelamentoICMS},
    {6, &Z::vCancelamentoISSQN},
    {7, &Z::vAcrescimoICMS},
    {8, &Z::vAcrescimoISSQN},
    {10, &Z::vSubstituicaoICMS},
    {12, &Z::vIsentoICMS},
    {14, &Z::vNaoTributadoICMS},
    {16, &Z::vSubstituicaoISSQN},
    {18, &Z::vIsentoISSQN},
    {20, &Z::vNaoTributadoISSQN},
    {23, &Z::vDescontoNaoFiscal},
    {24, &Z::vCancelamentoNaoFiscal},
    {25, &Z::vAcrescimoNaoFiscal},
    {27, &Z::usCRO},
    {28, &Z::usCRZ},
    {30, &Z::ulCOOReducaoZ},
    {31, &Z::ulContadorNaoFiscal},
    {32, &Z::ulContadorCupomFiscal},
    {34, &Z::ulContadorRelatorioGerencial},
    {35, &Z::ulContadorFitaDetalhe},
    {37, &Z::usNaoFiscaisCancelados},
    {39, &Z::usCuponsCancelados},
    {43, &Z::usComprovantesCredito},
};

enum PedacoReducao : size_t {
    kDataMovimento = 0,
    kValoresAliquotas = 9,
    kValoresNaoFiscais = 22,
    kAliquotas = 26,
    kContadoresNaoFiscais = 44,
    kContadoresRelatorios = 45,
};

// 0 for a place that is missing or holds no digit.
char ValorDigitoHexa(std::string_view texto, size_t posicao) {
    return static_cast<char>(ConverteHexa(Meio(texto, static_cast<int64_t>(posicao) - 1, 1)).value_or(0));
}

bool Ligado(std::string_view estado, BitEstado bit) {
    return (ValorDigitoHexa(estado, bit.posicao) & bit.valor) != 0;
}

}  // namespace

bool CCFImpressoraDaruma::LeInformacao(Informacao informacao, std::string& texto) {
    BufferResposta resposta(informacao.tamanho);
    const bool leu = Chama("rRetornarInformacao_ECF_Daruma", FormataZeros(informacao.numero, 3), resposta);
    texto = resposta.Texto();
    return leu;
}

bool CCFImpressoraDaruma::LeInformacaoAparada(Informacao informacao, std::string& texto) {
    const bool leu = LeInformacao(informacao, texto);
    texto = Apara(texto);
    return leu;
}

template <class Numero>
bool CCFImpressoraDaruma::LeInformacaoNumerica(Informacao informacao, Numero& numero) {
    std::string texto;
    const bool leu = LeInformacaoAparada(informacao, texto);
    const bool valido = EhNumeroDaResposta(texto);
    LeCampoResposta(valido ? texto : "", numero);
    return leu && (valido || SetErro(ErroImpressora::RespostaInvalida));
}

bool CCFImpressoraDaruma::NumeroUltimoItemVendido(uint16_t& item) {
    return LeInformacaoNumerica({.numero = 58, .tamanho = 4}, item);
}

bool CCFImpressoraDaruma::SubTotal(CURRENCY& valor) {
    return LeValor("rCFSubTotal_ECF_Daruma", 13, valor);
}

bool CCFImpressoraDaruma::GetValorPagoCupomAberto(CURRENCY& valor) {
    return LeInformacaoNumerica({.numero = 48, .tamanho = 15}, valor);
}

bool CCFImpressoraDaruma::GrandeTotal(CURRENCY& valor) {
    return LeInformacaoNumerica({.numero = 1, .tamanho = 19}, valor);
}

bool CCFImpressoraDaruma::VendaBruta(CURRENCY& valor) {
    return LeValor("rRetornarVendaBruta_ECF_Daruma", 19, valor);
}

bool CCFImpressoraDaruma::LeTotalDoDia(int informacaoICMS, int informacaoISSQN, CURRENCY& valor) {
    valor = 0;
    for (const int informacao : {informacaoICMS, informacaoISSQN}) {
        BufferResposta resposta(16);
        if (!Chama("rRetornarInformacaoSeparador_ECF_Daruma", FormataZeros(informacao, 3), "", resposta))
            return false;
        const std::string texto = Apara(resposta.Texto());
        if (!EhNumeroDaResposta(texto)) {
            valor = 0;
            return SetErro(ErroImpressora::RespostaInvalida);
        }
        valor += ConverteTextoDecimaisParaCY(texto);
    }
    return true;
}

bool CCFImpressoraDaruma::GetDescontos(CURRENCY& valor) {
    return LeTotalDoDia(/*informacaoICMS=*/11, /*informacaoISSQN=*/14, valor);
}

bool CCFImpressoraDaruma::GetCancelamentos(CURRENCY& valor) {
    return LeTotalDoDia(/*informacaoICMS=*/13, /*informacaoISSQN=*/16, valor);
}

bool CCFImpressoraDaruma::NumeroOrdemOperacao(std::string& numero) {
    return LeInformacaoAparada({.numero = 26, .tamanho = 7}, numero);
}

bool CCFImpressoraDaruma::NumeroCupomFiscal(std::string& numero) {
    return LeInformacaoAparada({.numero = 30, .tamanho = 7}, numero);
}

bool CCFImpressoraDaruma::NumeroComprovanteCredito(uint32_t& numero) {
    return LeInformacaoNumerica({.numero = 45, .tamanho = 8}, numero);
}

bool CCFImpressoraDaruma::NumeroIntervencoesTecnicas(uint16_t& numero) {
    return LeInformacaoNumerica({.numero = 23, .tamanho = 4}, numero);
}

bool CCFImpressoraDaruma::NumeroOperacoesNaoFiscais(int32_t& numero) {
    return LeInformacaoNumerica({.numero = 28, .tamanho = 7}, numero);
}

bool CCFImpressoraDaruma::NumeroCuponsCancelados(uint16_t& numero) {
    return LeInformacaoNumerica({.numero = 39, .tamanho = 5}, numero);
}

bool CCFImpressoraDaruma::NumeroReducoesZ(uint16_t& numero) {
    return LeInformacaoNumerica({.numero = 24, .tamanho = 5}, numero);
}

bool CCFImpressoraDaruma::NumeroRelatoriosGerenciais(uint32_t& numero) {
    return LeInformacaoNumerica({.numero = 33, .tamanho = 7}, numero);
}

bool CCFImpressoraDaruma::DataHoraAtualImpressora(CCFDataEx& dataHora) {
    BufferResposta data(9), hora(7);
    if (!Chama("rDataHoraImpressora_ECF_Daruma", data, hora))
        return false;
    dataHora.SetData(data.Texto());
    dataHora.SetHora(hora.Texto());
    return true;
}

bool CCFImpressoraDaruma::DataUltimoMovimento(CCFDataEx& data) {
    std::string texto;
    const bool leu = LeInformacao({.numero = 70, .tamanho = 15}, texto);
    data.SetData(texto);
    return leu;
}

bool CCFImpressoraDaruma::DataHoraUltimaReducaoZ(CCFDataEx& dataHora) {
    std::string texto;
    const bool leu = LeInformacao({.numero = 154, .tamanho = 15}, texto);
    dataHora.SetData(Esquerda(texto, 8));
    dataHora.SetHora(Direita(texto, 6));
    return leu;
}

bool CCFImpressoraDaruma::DataHoraSoftwareBasico(CCFDataEx* dataHora) {
    std::string texto;
    const bool leu = LeInformacao({.numero = 85, .tamanho = 15}, texto);
    *dataHora = ConverteTextoParaDataHora(texto);
    return leu;
}

bool CCFImpressoraDaruma::DataHoraInicialMemoria(CCFDataEx* dataHora) {
    std::string texto;
    const bool leu = LeInformacao({.numero = 149, .tamanho = 24}, texto);
    *dataHora = ConverteTextoParaDataHora(Meio(texto, 8));
    return leu;
}

bool CCFImpressoraDaruma::DataMovimentoUltimaRDZ(CCFDataEx& data) {
    std::string texto;
    const bool leu = LeResposta(kLeReducao, kTamanhoReducao, texto);
    data.SetData(Esquerda(texto, 8));
    return leu;
}

bool CCFImpressoraDaruma::DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados) {
    using namespace LeituraReducaoZ;
    *dados = {};
    std::vector<std::string> pedacos, nomes;
    REG_PXPRINT_LISTA_ALIQUOTAS programadas;
    if (!LePedacosPorPosicao(kLeReducao, kTamanhoReducao, pedacos))
        return false;
    // The two runs of counters are as long as the printer has totalisers and reports: empty is none, but they must be
    // there, or the reply was cut short.
    const auto saoGrupos = [&](size_t pedaco) {
        return pedaco < pedacos.size() && (pedacos[pedaco].empty() || EhContadorDaResposta(pedacos[pedaco]));
    };
    if (!SaoContadores(pedacos, kCamposReducao) ||
        !SaoContadores(pedacos, {kDataMovimento, kValoresAliquotas, kValoresNaoFiscais}) ||
        !saoGrupos(kContadoresNaoFiscais) || !saoGrupos(kContadoresRelatorios))
        return SetErro(ErroImpressora::RespostaInvalida);
    if (!VerificaAliquotas(&programadas) || !VerificaTotalizadoresNaoFiscais(&nomes))
        return false;
    LeCampos(pedacos, kCamposReducao, *dados);
    dados->ulDataMovimento = ConverteTextoParaData(Pedaco(pedacos, kDataMovimento));
    LeContadores(Pedaco(pedacos, kContadoresNaoFiscais), Pedaco(pedacos, kContadoresRelatorios), *dados);
    // Each rate has a letter before it, which the reading of a number skips.
    LeAliquotas(Pedaco(pedacos, kAliquotas), 5, Pedaco(pedacos, kValoresAliquotas), *dados);
    MarcaISSQN(programadas, *dados);
    LeNaoFiscais(nomes, Pedaco(pedacos, kValoresNaoFiscais), *dados);
    return true;
}

bool CCFImpressoraDaruma::VerificarImpressoraLigada() {
    return PerguntaSeLigada("rVerificarImpressoraLigada_ECF_Daruma");
}

bool CCFImpressoraDaruma::VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado) {
    *estado = {};
    std::string texto;
    if (!LeResposta(kLeEstado, kTamanhoEstado, texto))
        return false;
    for (const auto& [membro, bit] : kBitsEstado)
        estado->*membro = Ligado(texto, bit);
    estado->cImpressoraEmErro = !Ligado(texto, kSemErro);
    return FlagsFiscais(*estado);
}

bool CCFImpressoraDaruma::FlagsFiscais(REG_PXPRINT_STATUS_IMPRESSORA& estado) {
    constexpr int32_t kCupomFechado = 0;
    constexpr int32_t kEmPagamento = 3;
    constexpr size_t kPosicaoReducaoEfetuada = 5;
    BufferResposta faseEmTexto(3);
    int32_t fase = kCupomFechado;
    if (!Chama("rCFVerificarStatus_ECF_Daruma", faseEmTexto, &fase))
        return false;
    estado.cCupomFiscalAberto |= fase != kCupomFechado;
    estado.cFechamentoPagamentosIniciado |= fase == kEmPagamento;

    std::string texto;
    if (!LeInformacao({.numero = 108, .tamanho = 2}, texto))
        return false;
    estado.cHorarioVerao = ValorDigitoHexa(texto, 1);
    if (!LeResposta("rStatusImpressoraBinario_ECF_Daruma", 19, texto))
        return false;
    estado.cReducaoZEfetuada = ValorDigitoHexa(texto, kPosicaoReducaoEfetuada);
    return true;
}

bool CCFImpressoraDaruma::VerificaEstadoGaveta(uint8_t* aberta) {
    std::string texto;
    if (!LeResposta(kLeEstado, kTamanhoEstado, texto))
        return false;
    *aberta = Ligado(texto, kGavetaAberta);
    return true;
}

bool CCFImpressoraDaruma::NumeroCaixa(std::string& numero) {
    return LeInformacaoAparada({.numero = 107, .tamanho = 4}, numero);
}

bool CCFImpressoraDaruma::NumeroLoja(std::string& numero) {
    return LeInformacaoAparada({.numero = 129, .tamanho = 5}, numero);
}

// The letter of an additional fiscal memory follows the serial number, which may have blanks before it.
bool CCFImpressoraDaruma::NumeroSerie(std::string& numero) {
    const bool leu = LeInformacao(kSerie, numero);
    numero = Apara(Esquerda(numero, 20));
    return leu;
}

bool CCFImpressoraDaruma::IndicadorMFAdicional(uint8_t& indicador) {
    std::string serie;
    const bool leu = LeInformacao(kSerie, serie);
    indicador = Meio(serie, 20, 1) == "A" ? 'A' : ' ';
    return leu;
}

bool CCFImpressoraDaruma::VerificaTipoImpressoraSrt(std::string& tipo) {
    return LeInformacao(kTipo, tipo);
}

bool CCFImpressoraDaruma::VersaoFirmware(std::string& versao) {
    return LeInformacao({.numero = 83, .tamanho = 10}, versao);
}

bool CCFImpressoraDaruma::CodigoNacionalIdentificacaoECF(std::string& codigo) {
    return LeTexto("rCodigoModeloFiscal_ECF_Daruma", 8, codigo);
}

bool CCFImpressoraDaruma::MarcaModeloTipoImpressora(std::string& marca, std::string& modelo, std::string& tipo) {
    return LeInformacaoAparada({.numero = 80, .tamanho = 22}, marca) &&
           LeInformacaoAparada({.numero = 81, .tamanho = 22}, modelo) && LeInformacaoAparada(kTipo, tipo);
}

bool CCFImpressoraDaruma::VerificaModoOperacao(uint8_t* modo) {
    std::string trunca;
    const bool leu = LeInformacao({.numero = 165, .tamanho = 2}, trunca);
    *modo = trunca.empty() ? kModoArredonda : kModoTrunca;
    return leu;
}

bool CCFImpressoraDaruma::VerificarFormasPagamentoMFD(REG_PXPRINT_LISTA_FORMA_PAGAMENTO* formas) {
    formas->clear();
    std::string todosNomes, todosValores;
    if (!LeInformacao({.numero = 126, .tamanho = 301}, todosNomes) ||
        !LeInformacao({.numero = 6, .tamanho = 261}, todosValores))
        return false;
    for (std::string_view nomes = todosNomes, valores = todosValores; !nomes.empty();) {
        REG_PXPRINT_FORMA_PAGAMENTO forma{.vValor1 = ConverteTextoDecimaisParaCY(RetiraCampo(valores, 13))};
        GravaCampo(forma.szNome, RetiraCampo(nomes, 15));
        if (!VeCampo(forma.szNome).empty())
            formas->push_back(forma);
    }
    return true;
}

bool CCFImpressoraDaruma::VerificaTotalizadoresNaoFiscais(std::vector<std::string>* nomes) {
    return LeNomes("rLerCNF_ECF_Daruma", 360, *nomes);
}

bool CCFImpressoraDaruma::VerificaRelatoriosGerenciais(REG_PXPRINT_LISTA_RELATORIO_GERENCIAL* relatorios) {
    return LeRelatorios("rLerRG_ECF_Daruma", 361, *relatorios);
}

// The code of a rate is its place among those that are not zero.
bool CCFImpressoraDaruma::VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) {
    aliquotas->clear();
    std::vector<std::string> textos;
    const bool leu = LeNomes("rLerAliquotas_ECF_Daruma", 152, textos);
    for (const std::string& texto : textos) {
        if (const CURRENCY valor = ConverteTextoDecimaisParaCY(Direita(texto, 4)); valor != 0)
            aliquotas->push_back(MontaAliquota(valor, aliquotas->size() + 1, texto.starts_with('S')));
    }
    return leu;
}
