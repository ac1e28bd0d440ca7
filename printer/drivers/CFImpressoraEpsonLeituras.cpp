// What Epson's driver reads from the printer. Its replies have fixed columns, counted from 0.
#include <algorithm>

#include "printer/FormatoImpressora.h"
#include "printer/drivers/CFImpressoraEpson.h"
#include "printer/drivers/LeituraReducaoZ.h"

using namespace FormatoImpressora;

namespace {

using Z = REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z;

constexpr uint32_t kSemReducao = 0x0701;
constexpr size_t kBitsEstado = 16;
constexpr int kLarguraTotal = 17;

enum BitImpressora { kEmErro = 1, kGavetaAberta = 3, kFimPapel = 14, kPoucoPapel = 15 };
enum BitFiscal { kMemoriaFiscal = 4, kJornadaAberta = 8, kDocumento = 12 };
enum ColunaDadosImpressora { kSerie = 0, kMarca = 40, kModelo = 60, kTipo = 80, kFirmware = 100 };
enum ColunaReducao { kAliquotas = 257, kTotaisAliquotas = 383, kTotaisNaoFiscais = 817, kDataMovimento = 1159 };

struct CampoReducao {
    int inicio;
    int largura;
    decltype(LeituraReducaoZ::Campo::membro) membro;
};

constexpr CampoReducao kCamposReducao[] = {
    {20, 6, &Z::ulCOOReducaoZ},
    {26, 6, &Z::usCRZ},
    {32, 6, &Z::usCRO},
    {38, 6, &Z::ulContadorNaoFiscal},
    {44, 6, &Z::usComprovantesCredito},
    {50, 6, &Z::usNaoFiscaisCancelados},
    {56, 6, &Z::ulContadorRelatorioGerencial},
    {62, 6, &Z::ulContadorCupomFiscal},
    {68, 6, &Z::usCuponsCancelados},
    {74, 6, &Z::ulContadorFitaDetalhe},
    {86, 18, &Z::vGrandeTotal},
    {104, 17, &Z::vCancelamentoICMS},
    {121, 17, &Z::vCancelamentoISSQN},
    {138, 17, &Z::vCancelamentoNaoFiscal},
    {155, 17, &Z::vDescontoICMS},
    {172, 17, &Z::vDescontoISSQN},
    {189, 17, &Z::vDescontoNaoFiscal},
    {206, 17, &Z::vAcrescimoICMS},
    {223, 17, &Z::vAcrescimoISSQN},
    {240, 17, &Z::vAcrescimoNaoFiscal},
};

bool Mostra(const BufferResposta& estado, int posicao, std::string_view bits = "1") {
    return Meio(estado.Texto(), posicao).starts_with(bits);
}

// An entry is a letter and a rate. In those without a tax, a blank rate stands for ICMS and any other for ISSQN.
void LeTotaisTributados(std::string_view tabela, std::string_view totais, Z& dados) {
    while (!tabela.empty()) {
        const char tipo = RetiraCampoSemTrim(tabela, 1).front();
        const std::string aliquota = RetiraCampo(tabela, 4);
        const CURRENCY total = ConverteTextoDecimaisParaCY(RetiraCampo(totais, kLarguraTotal));
        switch (tipo) {
            case 'F': (aliquota.empty() ? dados.vSubstituicaoICMS : dados.vSubstituicaoISSQN) = total; break;
            case 'I': (aliquota.empty() ? dados.vIsentoICMS : dados.vIsentoISSQN) = total; break;
            case 'N': (aliquota.empty() ? dados.vNaoTributadoICMS : dados.vNaoTributadoISSQN) = total; break;
            default:
                if (const CURRENCY percentual = ConverteTextoDecimaisParaCY(aliquota); percentual != 0 || total != 0)
                    LeituraReducaoZ::IncluiAliquota(percentual, total, tipo == 'S', dados);
        }
    }
}

void LeTotaisNaoFiscais(const std::vector<std::string>& nomes, std::string_view totais, Z& dados) {
    for (const std::string& nome : nomes) {
        const CURRENCY valor = ConverteTextoDecimaisParaCY(RetiraCampo(totais, 13));
        const std::string operacoes = RetiraCampo(totais, 4);
        if (!nome.empty() && LeituraReducaoZ::IncluiNaoFiscal(nome, valor, dados))
            LeCampoResposta(operacoes, dados.usContadorTotalizadorNaoFiscal[dados.usQuantidadeContadoresNaoFiscais++]);
    }
}

}  // namespace

bool CCFImpressoraEpson::InvocaEstado(Estado& estado) {
    return Invoca("Obter_Estado_ImpressoraEX", estado.impressora, estado.fiscal, estado.codigo, estado.mensagem);
}

// A status word that is not sixteen "0" or "1" was damaged on its way, and tells nothing of the printer.
bool CCFImpressoraEpson::LeEstado(Estado& estado) {
    const auto inteira = [](const BufferResposta& palavra) {
        const std::string texto = palavra.Texto();
        return texto.size() == kBitsEstado && texto.find_first_not_of("01") == std::string::npos;
    };
    return InvocaEstado(estado) && TrataRetorno() &&
           ((inteira(estado.impressora) && inteira(estado.fiscal)) || SetErro(ErroImpressora::RespostaInvalida));
}

bool CCFImpressoraEpson::GetEstadoHorarioVerao(int32_t* estado) {
    return Chama("Obter_Estado_Horario_Verao", estado);
}

bool CCFImpressoraEpson::VerificaDocumentoAberto(std::string_view documento, bool& aberto) {
    Estado estado;
    const bool leu = LeEstado(estado);
    aberto = Mostra(estado.fiscal, kDocumento, documento);
    return leu;
}

bool CCFImpressoraEpson::VerificarImpressoraLigada() {
    return Invoca("Impressora_Avancar_Papel", 0) && (TrataRetorno() || SetErro(ErroImpressora::Desligada));
}

bool CCFImpressoraEpson::VerificaEstadoImpressora(REG_PXPRINT_STATUS_IMPRESSORA* estado) {
    *estado = {};
    Estado lido;
    int32_t horarioVerao = 0;
    if (!LeEstado(lido) || !GetEstadoHorarioVerao(&horarioVerao))
        return false;
    estado->cFimPapel = Mostra(lido.impressora, kFimPapel);
    estado->cPoucoPapel = Mostra(lido.impressora, kPoucoPapel);
    estado->cImpressoraEmErro = Mostra(lido.impressora, kEmErro);
    estado->cCupomFiscalAberto = Mostra(lido.fiscal, kDocumento, kCupom);
    estado->cMemoriaFiscalCheia = Mostra(lido.fiscal, kMemoriaFiscal, "10");
    estado->cReducaoZEfetuada = !Mostra(lido.fiscal, kJornadaAberta);
    estado->cHorarioVerao = horarioVerao == 1;
    return true;
}

bool CCFImpressoraEpson::FlagsFiscais(REG_PXPRINT_STATUS_IMPRESSORA& estado) {
    return VerificaEstadoImpressora(&estado);
}

bool CCFImpressoraEpson::VerificaEstadoGaveta(uint8_t* aberta) {
    Estado estado;
    if (!LeEstado(estado))
        return false;
    *aberta = Mostra(estado.impressora, kGavetaAberta);
    return true;
}

bool CCFImpressoraEpson::LeTrecho(std::string_view funcao, size_t caracteres, int inicio, int tamanho,
                                  std::string& texto) {
    std::string resposta;
    const bool leu = LeResposta(funcao, Buffer(caracteres), resposta);
    texto = Apara(Meio(resposta, inicio, tamanho));
    return leu;
}

template <class Numero>
bool CCFImpressoraEpson::LeNumeroDoTrecho(bool leu, const std::string& texto, Numero& numero) {
    const bool valido = EhNumeroDaResposta(texto);
    LeCampoResposta(valido ? texto : "", numero);
    return leu && (valido || SetErro(ErroImpressora::RespostaInvalida));
}

bool CCFImpressoraEpson::NumeroUltimoItemVendido(uint16_t& item) {
    return LeNumero("Obter_Numero_Ultimo_Item", Buffer(4), item);
}

bool CCFImpressoraEpson::SubTotal(CURRENCY& valor) {
    return LeValor("Fiscal_Obter_SubTotal", Buffer(13), valor);
}

bool CCFImpressoraEpson::GetValorPagoCupomAberto(CURRENCY& valor) {
    std::string texto;
    const bool leu = LeTrecho("Obter_Estado_Cupom", 58, /*inicio=*/21, /*tamanho=*/13, texto);
    return LeNumeroDoTrecho(leu, texto, valor);
}

bool CCFImpressoraEpson::GrandeTotal(CURRENCY& valor) {
    return LeValor("Obter_GT", Buffer(19), valor);
}

bool CCFImpressoraEpson::VendaBruta(CURRENCY& valor) {
    BufferResposta atual(Buffer(15)), anterior(Buffer(15));
    const bool leu = Chama("Obter_Venda_Bruta", atual, anterior);
    const bool numero = EhNumeroDaResposta(Apara(atual.Texto()));
    valor = numero ? ConverteTextoDecimaisParaCY(atual.Texto()) : 0;
    return leu && (numero || SetErro(ErroImpressora::RespostaInvalida));
}

// Of ICMS, of ISSQN and non-fiscal.
bool CCFImpressoraEpson::LeTotalDoDia(std::string_view funcao, CURRENCY& valor) {
    std::string resposta;
    const bool leu = LeResposta(funcao, Buffer(52), resposta);
    std::string_view totais = resposta;
    uint64_t soma = 0;  // a garbled reply may wrap it around
    bool numeros = true;
    for (int total = 0; total < 3; ++total) {
        const std::string texto = RetiraCampo(totais, kLarguraTotal);
        numeros = numeros && EhNumeroDaResposta(texto);
        soma += ConverteTextoDecimaisParaCY(texto);
    }
    valor = numeros ? static_cast<CURRENCY>(soma) : 0;
    return leu && (numeros || SetErro(ErroImpressora::RespostaInvalida));
}

bool CCFImpressoraEpson::GetDescontos(CURRENCY& valor) {
    return LeTotalDoDia("Obter_Total_Descontos", valor);
}

bool CCFImpressoraEpson::GetCancelamentos(CURRENCY& valor) {
    return LeTotalDoDia("Obter_Total_Cancelado", valor);
}

bool CCFImpressoraEpson::LeContador(Contador contador, std::string& texto) {
    constexpr int kLargura = 6;
    return LeTrecho("Obter_Contadores", 85, static_cast<int>(contador) * kLargura, kLargura, texto);
}

template <class Numero>
bool CCFImpressoraEpson::LeContador(Contador contador, Numero& numero) {
    std::string texto;
    const bool leu = LeContador(contador, texto);
    return LeNumeroDoTrecho(leu, texto, numero);
}

bool CCFImpressoraEpson::NumeroOrdemOperacao(std::string& numero) {
    return LeContador(Contador::COO, numero);
}

bool CCFImpressoraEpson::NumeroCupomFiscal(std::string& numero) {
    return LeContador(Contador::CCF, numero);
}

bool CCFImpressoraEpson::NumeroComprovanteCredito(uint32_t& numero) {
    return LeContador(Contador::CDC, numero);
}

bool CCFImpressoraEpson::NumeroIntervencoesTecnicas(uint16_t& numero) {
    return LeContador(Contador::CRO, numero);
}

bool CCFImpressoraEpson::NumeroOperacoesNaoFiscais(int32_t& numero) {
    return LeContador(Contador::GNF, numero);
}

bool CCFImpressoraEpson::NumeroCuponsCancelados(uint16_t& numero) {
    return LeContador(Contador::CFC, numero);
}

bool CCFImpressoraEpson::NumeroReducoesZ(uint16_t& numero) {
    return LeContador(Contador::CRZ, numero);
}

bool CCFImpressoraEpson::NumeroRelatoriosGerenciais(uint32_t& numero) {
    return LeContador(Contador::GRG, numero);
}

bool CCFImpressoraEpson::LeDataHora(std::string_view funcao, CCFDataEx& dataHora) {
    std::string texto;
    const bool leu = LeResposta(funcao, Buffer(15), texto);
    dataHora = leu ? ConverteTextoParaDataHora(texto) : CCFDataEx();
    return leu;
}

bool CCFImpressoraEpson::DataHoraAtualImpressora(CCFDataEx& dataHora) {
    return LeDataHora("Obter_Hora_Relogio", dataHora);
}

bool CCFImpressoraEpson::DataUltimoMovimento(CCFDataEx& data) {
    return LeDataHora("Obter_Data_Hora_Jornada", data);
}

bool CCFImpressoraEpson::LeUltimaReducao(std::string& texto) {
    texto.clear();
    BufferResposta resposta(Buffer(1168));
    if (!Invoca("Obter_Dados_Ultima_RZ", resposta))
        return false;
    if (!TrataRetorno())
        return GetCodigoRetornoImpressora() == kSemReducao && SetErro(ErroImpressora::Nenhum);
    texto = Substitui(resposta.Texto(), "?", "0");
    return true;
}

bool CCFImpressoraEpson::DataHoraUltimaReducaoZ(CCFDataEx& dataHora) {
    std::string texto;
    const bool leu = LeUltimaReducao(texto);
    dataHora = ConverteTextoParaDataHora(texto);
    return leu;
}

bool CCFImpressoraEpson::DataMovimentoUltimaRDZ(CCFDataEx& data) {
    std::string texto;
    const bool leu = LeUltimaReducao(texto);
    data = CCFDataEx(ConverteTextoParaData(Meio(texto, kDataMovimento, 8)));
    return leu;
}

bool CCFImpressoraEpson::DadosUltimaReducaoZ(REG_PXPRINT_DADOS_ULTIMA_REDUCAO_Z* dados) {
    *dados = {};
    std::string texto;
    std::vector<std::string> nomes;
    if (!LeUltimaReducao(texto) || (!texto.empty() && !LeNomesNaoFiscais(nomes)))
        return false;
    for (const CampoReducao& campo : kCamposReducao) {
        std::visit([&](auto membro) { LeCampoResposta(Meio(texto, campo.inicio, campo.largura), dados->*membro); },
                   campo.membro);
    }
    dados->ulDataMovimento = ConverteTextoParaData(Meio(texto, kDataMovimento, 8));
    LeTotaisTributados(Meio(texto, kAliquotas, 126), Meio(texto, kTotaisAliquotas, 434), *dados);
    LeTotaisNaoFiscais(nomes, Meio(texto, kTotaisNaoFiscais, 340), *dados);
    return true;
}

bool CCFImpressoraEpson::NumeroCaixa(std::string& numero) {
    return LeTrecho("Obter_Numero_ECF_Loja", 8, /*inicio=*/0, /*tamanho=*/3, numero);
}

bool CCFImpressoraEpson::NumeroLoja(std::string& numero) {
    return LeTrecho("Obter_Numero_ECF_Loja", 8, /*inicio=*/4, /*tamanho=*/4, numero);
}

bool CCFImpressoraEpson::LeDadosImpressora(int inicio, int tamanho, std::string& texto) {
    return LeTrecho("Obter_Dados_Impressora", 109, inicio, tamanho, texto);
}

bool CCFImpressoraEpson::NumeroSerie(std::string& numero) {
    return LeDadosImpressora(kSerie, 20, numero);
}

bool CCFImpressoraEpson::VerificaTipoImpressoraSrt(std::string& tipo) {
    return LeDadosImpressora(kTipo, 20, tipo);
}

bool CCFImpressoraEpson::VersaoFirmware(std::string& versao) {
    return LeDadosImpressora(kFirmware, 9, versao);
}

bool CCFImpressoraEpson::MarcaModeloTipoImpressora(std::string& marca, std::string& modelo, std::string& tipo) {
    std::string dados;
    const bool leu = LeResposta("Obter_Dados_Impressora", Buffer(109), dados);
    marca = Meio(dados, kMarca, 20);
    modelo = Meio(dados, kModelo, 20);
    tipo = Meio(dados, kTipo, 20);
    return leu;
}

bool CCFImpressoraEpson::CodigoNacionalIdentificacaoECF(std::string& codigo) {
    BufferResposta lido(Buffer(7)), nomeArquivo(Buffer(33));
    const bool leu = Chama("Obter_Codigo_Nacional_ECF", lido, nomeArquivo);
    codigo = Apara(lido.Texto());
    return leu;
}

bool CCFImpressoraEpson::DataHoraSoftwareBasico(CCFDataEx* dataHora) {
    *dataHora = {};
    BufferResposta versao(Buffer(9)), data(Buffer(9)), hora(Buffer(7));
    if (!Chama("Obter_Versao_SWBasicoEX", versao, data, hora))
        return false;
    dataHora->SetData(data.Texto());
    dataHora->SetHora(hora.Texto());
    return true;
}

bool CCFImpressoraEpson::VerificaModoOperacao(uint8_t* modo) {
    BufferResposta arredonda(Buffer(2)), fabricacao(Buffer(2));
    if (!Chama("Obter_Arredonda_Trunca_Fabricacao", arredonda, fabricacao))
        return false;
    *modo = arredonda.Texto().starts_with('S') ? kModoArredonda : kModoTrunca;
    return true;
}

bool CCFImpressoraEpson::IndicadorMFAdicional(uint8_t& indicador) {
    indicador = ' ';
    return true;
}

bool CCFImpressoraEpson::LeTabela(std::string_view funcao, size_t caracteres, size_t largura,
                                  std::vector<std::string>& registros) {
    registros.clear();
    std::string resposta;
    if (!LeResposta(funcao, Buffer(caracteres), resposta))
        return false;
    for (std::string_view resto = resposta; !resto.empty();)
        registros.push_back(RetiraCampoSemTrim(resto, largura));
    return true;
}

bool CCFImpressoraEpson::VerificarFormasPagamentoMFD(REG_PXPRINT_LISTA_FORMA_PAGAMENTO* formas) {
    formas->clear();
    std::vector<std::string> registros;
    const bool leu = LeTabela("Obter_Tabela_Pagamentos", 881, 44, registros);
    for (const std::string& registro : registros) {
        REG_PXPRINT_FORMA_PAGAMENTO forma{.vValor1 = ConverteTextoDecimaisParaCY(Meio(registro, 17, 13)),
                                          .vValor2 = ConverteTextoDecimaisParaCY(Meio(registro, 30, 13)),
                                          .cVinculado = IgualSemCaixa(Meio(registro, 43), "S")};
        GravaCampo(forma.szNome, Apara(Meio(registro, 2, 15)));
        if (!VeCampo(forma.szNome).empty())
            formas->push_back(forma);
    }
    return leu;
}

bool CCFImpressoraEpson::LeNomesNaoFiscais(std::vector<std::string>& nomes) {
    const bool leu = LeTabela("Obter_Tabela_NaoFiscais", 681, 34, nomes);
    for (std::string& nome : nomes)
        nome = Apara(Meio(nome, 2, 15));
    return leu;
}

bool CCFImpressoraEpson::VerificaTotalizadoresNaoFiscais(std::vector<std::string>* nomes) {
    const bool leu = LeNomesNaoFiscais(*nomes);
    std::erase(*nomes, "");
    return leu;
}

bool CCFImpressoraEpson::VerificaAliquotas(REG_PXPRINT_LISTA_ALIQUOTAS* aliquotas) {
    aliquotas->clear();
    std::vector<std::string> registros;
    const bool leu = LeTabela("Obter_Tabela_Aliquotas", 553, 23, registros);
    for (std::string_view registro : registros) {
        REG_PXPRINT_ALIQUOTA aliquota{.cISSQN = registro.starts_with('S')};
        if (!aliquota.cISSQN && !registro.starts_with('T'))
            continue;
        GravaCampo(aliquota.szCodigo, RetiraCampo(registro, 2));
        LeCampoResposta(RetiraCampo(registro, 4), aliquota.vAliquota);
        aliquotas->push_back(aliquota);
    }
    return leu;
}

bool CCFImpressoraEpson::VerificaRelatoriosGerenciais(REG_PXPRINT_LISTA_RELATORIO_GERENCIAL* relatorios) {
    relatorios->clear();
    std::vector<std::string> registros;
    const bool leu = LeTabela("Obter_Tabela_Relatorios_Gerenciais", 421, 21, registros);
    for (std::string_view registro : registros) {
        REG_PXPRINT_RELATORIO_GERENCIAL relatorio{};
        LeCampoResposta(RetiraCampo(registro, 2), relatorio.usNumero);
        GravaCampo(relatorio.szNome, RetiraCampo(registro, 15));
        if (!VeCampo(relatorio.szNome).empty())
            relatorios->push_back(relatorio);
    }
    return leu;
}
