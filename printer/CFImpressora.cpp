#include "printer/CFImpressora.h"

#include <algorithm>

#include "base/text/Campos.h"
#include "base/text/Formata.h"
#include "base/text/Texto.h"
#include "printer/FormatoImpressora.h"

using namespace FormatoImpressora;

CCFImpressora::CCFImpressora(std::string_view biblioteca, std::string prefixo)
    : m_prefixo(std::move(prefixo)), m_biblioteca(CarregaBiblioteca(biblioteca)) {}

bool CCFImpressora::SetErro(ErroImpressora erro) {
    m_erro = erro;
    return erro == ErroImpressora::Nenhum;
}

BibliotecaFabricante CCFImpressora::CarregaBiblioteca(std::string_view arquivo) {
    BibliotecaFabricante biblioteca(arquivo);
    if (!biblioteca.EstaCarregada())
        SetErro(ErroImpressora::BibliotecaAusente);
    return biblioteca;
}

bool CCFImpressora::ObtemFuncao(std::string_view funcao) {
    return m_biblioteca.TemFuncao(m_prefixo + std::string(funcao)) || SetErro(ErroImpressora::FuncaoAusente);
}

bool CCFImpressora::GuardaRetorno(std::optional<int32_t> retorno) {
    m_retorno = retorno.value_or(m_retorno);
    return retorno.has_value() || SetErro(ErroImpressora::FuncaoAusente);
}

bool CCFImpressora::PerguntaSeLigada(std::string_view funcao) {
    return Invoca(funcao) && (m_retorno == 0 ? SetErro(ErroImpressora::Desligada) : TrataRetorno());
}

bool CCFImpressora::LeResposta(std::string_view funcao, size_t tamanho, std::string& texto) {
    BufferResposta resposta(tamanho);
    const bool leu = Chama(funcao, resposta);
    texto = resposta.Texto();
    return leu;
}

bool CCFImpressora::LeTexto(std::string_view funcao, size_t tamanho, std::string& texto) {
    const bool leu = LeResposta(funcao, tamanho, texto);
    texto = Apara(texto);
    return leu;
}

bool CCFImpressora::LeValor(std::string_view funcao, size_t tamanho, CURRENCY& valor, int decimais) {
    std::string texto;
    const bool leu = LeTexto(funcao, tamanho, texto);
    const bool numero = EhNumeroDaResposta(texto);
    valor = numero ? ConverteTextoDecimaisParaCY(texto, decimais) : 0;
    return leu && (numero || SetErro(ErroImpressora::RespostaInvalida));
}

bool CCFImpressora::LePedacos(std::string_view funcao, size_t tamanho, std::vector<std::string>& pedacos) {
    pedacos.clear();
    BufferResposta resposta(tamanho);
    if (!Chama(funcao, resposta))
        return false;
    pedacos = SeparaTexto(resposta.Texto(), ',');
    return true;
}

bool CCFImpressora::LePedacosPorPosicao(std::string_view funcao, size_t tamanho, std::vector<std::string>& pedacos) {
    pedacos.clear();
    std::string resposta;
    if (!LeResposta(funcao, tamanho, resposta))
        return false;
    pedacos = Separa(resposta, ',');
    return true;
}

bool CCFImpressora::LeNomes(std::string_view funcao, size_t tamanho, std::vector<std::string>& nomes) {
    const bool leu = LePedacos(funcao, tamanho, nomes);
    for (std::string& nome : nomes)
        nome = Apara(nome);
    return leu;
}

bool CCFImpressora::LeRelatorios(std::string_view funcao, size_t tamanho,
                                 REG_PXPRINT_LISTA_RELATORIO_GERENCIAL& relatorios) {
    relatorios.clear();
    // An empty piece is a report without a name, and still has its number.
    std::vector<std::string> pedacos;
    const bool leu = LePedacosPorPosicao(funcao, tamanho, pedacos);
    uint16_t numero = 0;
    for (const std::string& pedaco : pedacos) {
        REG_PXPRINT_RELATORIO_GERENCIAL relatorio{.usNumero = ++numero};
        GravaCampo(relatorio.szNome, Apara(Direita(pedaco, 17)));
        if (!VeCampo(relatorio.szNome).empty())
            relatorios.push_back(relatorio);
    }
    return leu;
}

template <class Numero>
bool CCFImpressora::LeNumero(std::string_view funcao, size_t tamanho, Numero& numero) {
    std::string texto;
    const bool leu = LeTexto(funcao, tamanho, texto);
    const bool valido = EhNumeroDaResposta(texto);
    LeCampoResposta(valido ? texto : "", numero);
    return leu && (valido || SetErro(ErroImpressora::RespostaInvalida));
}

template bool CCFImpressora::LeNumero(std::string_view, size_t, uint16_t&);
template bool CCFImpressora::LeNumero(std::string_view, size_t, uint32_t&);
template bool CCFImpressora::LeNumero(std::string_view, size_t, int32_t&);

bool CCFImpressora::ImprimeEmBlocos(std::string_view funcao, std::string_view texto, InformacaoImpressora bloco) {
    if (!ObtemFuncao(funcao))
        return false;
    while (!texto.empty()) {
        if (!Chama(funcao, RetiraCampoSemTrim(texto, GetTamanhoInformacaoImpressora(bloco))))
            return false;
    }
    return TrataRetorno();
}

bool CCFImpressora::FormataInteiro(int64_t valor, std::string& texto, int largura, bool exato) {
    texto = Formata("%.*I64d", exato ? largura : 1, valor);
    if (std::ssize(texto) <= largura)
        return true;
    texto.clear();
    return ParametroInvalido();
}

bool CCFImpressora::FormataValorLimitado(CURRENCY valor, std::string& texto) {
    constexpr size_t kLargura = 13;
    texto = FormataValor(valor);
    if (texto.size() <= kLargura)
        return true;
    texto.clear();
    return ParametroInvalido();
}

bool CCFImpressora::FormataDigitos(CURRENCY valor, std::string& texto, int decimais, int largura) {
    texto = RemoveZerosEsquerda(MantemDigitos(FormataValor(valor, decimais)));
    // Digits carry no sign: a negative amount would reach the printer as the positive one.
    if (valor >= 0 && std::ssize(texto) <= largura)
        return true;
    texto.clear();
    return ParametroInvalido();
}

bool CCFImpressora::AliquotasCabem(const REG_PXPRINT_LISTA_ALIQUOTAS& aliquotas) {
    constexpr CURRENCY kCem = 100 * kEscalaCurrency;
    const auto cabe = [](const REG_PXPRINT_ALIQUOTA& aliquota) {
        return aliquota.vAliquota >= 0 && aliquota.vAliquota < kCem;
    };
    return std::ranges::all_of(aliquotas, cabe) || ParametroInvalido();
}

uint32_t CCFImpressora::TamanhoDaInformacao(InformacaoImpressora tipo, uint32_t formaPagamento, uint32_t bloco) {
    switch (tipo) {
        case InformacaoImpressora::DescricaoFormaPagamento: return formaPagamento;
        case InformacaoImpressora::BlocoComprovante:
        case InformacaoImpressora::BlocoRelatorio: return bloco;
    }
    return 0;
}

bool CCFImpressora::ObtemPath(const CCFControlePathECF* path, ETipoArquivo tipo, std::string* arquivo) {
    *arquivo = path->GetPath(tipo);
    return !arquivo->empty() || ParametroInvalido();
}
