#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "ui/framework/controles/edicao/CFTecladoEdit.h"
#include "ui/framework/controles/edicao/CriticaMascara.h"

enum class TipoCritica : uint8_t { Nenhuma = 0, CNPJ = 1, CPF = 2 };

namespace OpcaoMascara {
enum : uint32_t {
    Mostrar = 1,         // an empty field shows the mask's shape, in zeros and blanks
    Criticar = 2,        // a wrong check digit refuses the leave
    AnexarLiterais = 4,  // the literals after a typed character are written with it
    Todas = Mostrar | Criticar | AnexarLiterais,
};
}

// A box for a text of a fixed shape. In a mask a digit or '#' stands for a digit, 'z' for a letter, 'a' or '?' for
// either, '@' for any ASCII character, and anything else for itself. The functions named Ex take the internal form, in
// which only '#', '$', '?', '@' and kLetra are placeholders.
class CCFEditMascara : public CCFTecladoEdit {
public:
    static constexpr char kLetra = '\x95';

    CCFEditMascara() = default;
    explicit CCFEditMascara(std::string_view mascara);
    // With that document's usual mask.
    explicit CCFEditMascara(TipoCritica critica);
    using CCFEdit::operator=;

    virtual void SetMascara(std::string_view mascara);
    void SetMascara(TipoCritica critica, std::string_view mascara, bool mostrar);
    void SetMascaraEx(std::string_view mascara);
    static std::string ConverteMascara(std::string_view mascara);

    void SetOptions(uint32_t bits, uint32_t valores) { m_opcoes = (m_opcoes & ~bits) | valores; }
    // Clears the field.
    void SetMostrarMascara(bool mostrar);
    void SetMostrarMensagem(bool mostrar) { SetOptions(OpcaoMascara::Criticar, mostrar ? +OpcaoMascara::Criticar : 0); }

    // The text as it is to be shown. An empty one clears the field.
    void SetText(std::string_view texto) override;
    // The text without its literals.
    virtual std::string GetTextEx() const;
    virtual void SetTextEx(std::string_view dados);
    // Takes either form. A text that fits neither is shown as it is, and the next key clears it.
    void SetTextTestando(std::string_view texto);
    // The digits of the text in the mask, as far as they go.
    std::string GetTextoNaMascara() const;

    // True when the text fills the mask exactly; its literals are optional. `saida` gets as much as fitted.
    static bool TentaMesclarTexto(std::string_view mascara, std::string_view texto, std::string& saida);
    static bool TentaMesclarTextoEx(std::string_view mascara, std::string_view texto, std::string& saida);
    static bool CaractereValido(std::string_view mascara, int posicao, char caractere);

    // Whether the check digits are right. They are for an empty text, and without a TipoCritica.
    bool MascaraOk() const { return VerificaDigito(GetText()); }
    virtual bool ValidaTexto() { return true; }

protected:
    virtual void ApagaConteudo();
    bool VerificaDigito(std::string_view texto) const;
    // What a cleared field shows with OpcaoMascara::Mostrar.
    std::string GetMascaraVazia() const;

    bool ProcessKeys(const MensagemTecla& mensagem) override;
    bool ProcessKeys(char caractere) override;
    void OnColar(std::string_view texto) override;
    void OnCut() override;
    bool OnKillFocus(QWidget& destino, Qt::FocusReason motivo) override;
    void OnSaidaRecusada(bool oculto) override;

private:
    bool MostraMascara() const { return m_opcoes & OpcaoMascara::Mostrar; }
    bool EhLiteral(int posicao) const;
    int PulaLiterais(int posicao) const;
    std::optional<std::string> Encaixa(std::string_view texto) const;

    void Recomeca(char caractere);
    void Sobrescreve(char caractere);
    void Anexa(char caractere);
    bool OnBackspace();
    void OnEsquerda();
    void OnDireita();
    void OnDelete();

    std::string m_mascara;
    uint32_t m_opcoes = OpcaoMascara::Todas;
    std::unique_ptr<CCriticaMascara> m_critica;
    TipoCritica m_tipoCritica = TipoCritica::Nenhuma;
    bool m_textoConforme = true;
};
