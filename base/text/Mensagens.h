#pragma once

#include <cstdint>
#include <functional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Tipos.h"

// The texts of numbered messages, and the boxes that show them. Safe from any thread.

inline constexpr std::string_view kArquivoMensagens = "zqcfmens.txt";
inline constexpr std::string_view kArquivoMensagensERP = "zqcemens.txt";

// Never throws: on failure it sets the flag and returns a text that explains the failure, fit to be shown.
std::string LeTextoMensagem(NumeroMensagem numero, bool& erro, std::string_view arquivo = kArquivoMensagens);

// For the caller that shows whichever of the two it gets.
std::string LeTextoMensagem(NumeroMensagem numero);

// The message number that a failure carries, or 0 for one that carries none (a system's or a library's own code).
constexpr NumeroMensagem MensagemDaFalha(HRESULT hr) {
    const auto codigo = static_cast<uint32_t>(hr);
    return (codigo & 0xFFFF0000u) == 0x80040000u ? codigo & 0xFFFFu : 0;
}

// Why an operation failed, in words: the text of the message that the failure carries, or its code in hexadecimal.
std::string TextoDaFalha(HRESULT hr);
// True when TextoDaFalha tells that code in words, though it carries no message number: the host busy or gone, short
// of memory, and the like.
bool EhFalhaConhecida(HRESULT hr);
// The text of a message whose one mark takes a failure's code; where the message file cannot give it, its failure
// with the code.
std::string TextoComCodigo(NumeroMensagem numero, HRESULT hr);

// Puts values in the place of the %s, %d and the like of a message's text, in order. The text comes from a file that
// anyone may have edited, so any value fits any mark, a mark without a value stays, and a spare value is dropped.
std::string PreencheMarcas(std::string_view texto, std::span<const std::string> valores);

template <class... Valores>
std::string PreencheMensagem(std::string_view texto, const Valores&... valores) {
    [[maybe_unused]] const auto comoTexto = []<class T>(const T& valor) {
        if constexpr (std::is_integral_v<T>)
            return std::to_string(valor);
        else
            return std::string(valor);
    };
    return PreencheMarcas(texto, std::initializer_list<std::string>{comoTexto(valores)...});
}

enum class IconeCaixa : uint8_t { Nenhum, Erro, Pergunta, Aviso, Informacao };
enum class BotoesCaixa : uint8_t { Ok, OkCancelar, SimNao, SimNaoCancelar, RepetirCancelar };
enum class Resposta : int32_t { Nenhuma = 0, Ok = 1, Cancelar = 2, Repetir = 4, Sim = 6, Nao = 7 };

struct EstiloCaixa {
    IconeCaixa icone = IconeCaixa::Nenhum;
    BotoesCaixa botoes = BotoesCaixa::Ok;
    Resposta padrao = Resposta::Nenhuma;  // the button that Enter presses; Nenhuma is the first

    bool operator==(const EstiloCaixa&) const = default;
};

inline constexpr EstiloCaixa kCaixaErro{IconeCaixa::Erro};
inline constexpr EstiloCaixa kCaixaAviso{IconeCaixa::Aviso};
inline constexpr EstiloCaixa kCaixaInformacao{IconeCaixa::Informacao};
inline constexpr EstiloCaixa kCaixaPergunta{IconeCaixa::Pergunta, BotoesCaixa::SimNao, Resposta::Nao};

enum class TipoCaixa : int32_t { Pergunta = 1, Erro = 2, Aviso = 3, Informacao = 4 };

// Returns Nenhuma when the text is empty, and when it can't be read, which is shown as a warning.
Resposta ExibeMensagem(NumeroMensagem numero, EstiloCaixa estilo);

Resposta ExibeMensagemTexto(TipoCaixa tipo, std::string_view texto);
Resposta ExibeMensagemTexto(EstiloCaixa estilo, std::string_view texto);

struct CaixaMensagem {
    std::string titulo;
    std::string texto;
    EstiloCaixa estilo;
};

// Shows a box, on whichever thread asked for it, and returns the button pressed.
using ExibidorMensagens = std::function<Resposta(const CaixaMensagem&)>;

// Returns the previous one. Without any, boxes go to standard error and get their RespostaDeRecusa.
ExibidorMensagens SetExibidorMensagens(ExibidorMensagens exibidor);

// The answer that commits the user to nothing: No, Cancel, or the only button.
Resposta RespostaDeRecusa(BotoesCaixa botoes);

// Reports a failure that must not happen, and ends the process with exit code 3. Nothing is saved. `local` is a number
// unique to the calling place, and `componente` the number of the service that failed.
[[noreturn]] void ErroFatal(HRESULT hr, int32_t local, int32_t componente, std::string_view fonte, int32_t linha,
                            std::string_view compilacao);

// The same, with the caller's source unit and line and the date of the program's file.
[[noreturn]] void ErroFatal(HRESULT hr, int32_t local, int32_t componente,
                            std::source_location origem = std::source_location::current());

// The same, for code shared by several classes that each name their own source unit.
[[noreturn]] void ErroFatal(HRESULT hr, int32_t local, int32_t componente, std::string_view fonte,
                            std::source_location origem);
