#pragma once

#include <string>
#include <vector>

#include "data/records/CFArray.h"
#include "data/records/exportacao/CFDadosExportacao.h"
#include "ui/framework/grades/CFGridConsulta.h"

class CCFTrataDadosExportacao;

// The fields of one export layout, grouped in fixed sections: each section's name in bold, then its fields with their
// names and sizes, in the layout's order. Positions count from 0 over that sequence of rows, headers included; they are
// the identifiers that the grid reports with a selection. Fields go in and come out as copies, and keep every member
// that the grid does not show. Edits redraw at once, except SetDados and RemoveTodosCampos, which wait for
// OnCarregarArray. The sections exist from OnInitialUpdate until Limpar; without them every edit is refused. A refusal
// that the caller could not have meant throws std::invalid_argument.
class CCFGridCamposExportacaoBase : public CCFGridConsulta {
public:
    class CDadosSessao {
    public:
        explicit CDadosSessao(std::string nome) : m_nome(std::move(nome)) {}
        const std::string& GetNome() const { return m_nome; }
        std::vector<CCFDadosExportacaoCampo>& GetCampos() { return m_campos; }
        const std::vector<CCFDadosExportacaoCampo>& GetCampos() const { return m_campos; }

    private:
        std::string m_nome;
        std::vector<CCFDadosExportacaoCampo> m_campos;
    };

    // Any other value acts as PrimeiroSessao.
    enum EOperacaoLinha { Subir = 0, Descer = 1, PrimeiroSessao = 2, UltimoSessao = 3 };

    CCFGridCamposExportacaoBase();

    void OnInitialUpdate() override;

    // Before the window exists the flag is only kept, and OnInitialUpdate applies it.
    void SetMostrarColunaTamanho(bool mostrar);

    // Replaces every field, each at the end of its section. A field of no section stops the load there and throws.
    void SetDados(const CCFArray<CCFDadosExportacaoCampo>* campos);
    // Section by section, in order.
    void GetDados(CCFArray<CCFDadosExportacaoCampo>* campos) const;
    // False for a header row or a position of no row.
    bool GetCampo(int32_t linha, CCFDadosExportacaoCampo* campo) const;
    // At the end of its section; nothing happens for a field of no section. Throws when the grid has no sections.
    void AdicionaCampo(const CCFDadosExportacaoCampo& campo);
    // The field keeps its place, even when its new identifier belongs to another section. Nothing happens for a
    // position of no row; a header row throws.
    void ModificaCampo(int32_t linha, const CCFDadosExportacaoCampo* campo);
    // `campo`, when given, gets the removed field.
    bool RemoveCampo(int32_t linha, CCFDadosExportacaoCampo* campo);
    void RemoveTodosCampos();
    // Moves the field of the selected row inside its section, and the selection with it.
    void MoverLinhaSelecionada(int operacao);
    bool PodeSubir(int32_t linha) const;
    bool PodeDescer(int32_t linha) const;
    int GetQtdTotal() const;
    int OnCarregarArray();
    void Limpar();

    std::string GetTextoCelula(int32_t registro, int coluna) override;

protected:
    // False when the position names no row; `campo` is -1 for a section's header row.
    bool GetLocalizacaoRegistro(int32_t linha, int& sessao, int& campo) const;
    void AtualizaColunas();
    CCFInformacaoColuna GetInformacaoColuna(unsigned coluna);
    int32_t GetIDLinha(uint32_t linha) const override { return static_cast<int32_t>(linha) - 1; }

    virtual int GetSessaoCampo(uint32_t campo) const = 0;
    virtual std::string GetNomeCampo(uint32_t campo) const = 0;
    virtual void AdicionaSessoes() = 0;
    virtual int GetTamanhoInicial(unsigned coluna) const = 0;

    bool GetColunaTamanhoOculta() const { return m_colunaTamanhoOculta; }
    // Returns the section's index.
    int AdicionaSessao(std::string nome);

private:
    // Rebuilds and puts the view back where it was, `deslocamento` rows further down.
    void Recarrega(int deslocamento = 0);
    // The index itself; throws when no section has it.
    int SessaoExistente(int sessao) const;

    std::vector<CDadosSessao> m_sessoes;
    bool m_colunaTamanhoOculta = false;
    bool m_inicializado = false;
};

// The three sections of a coupon layout: the coupon, its items and its payments.
class CCFGridCamposExportacaoCupom : public CCFGridCamposExportacaoBase {
public:
    // The source of the names; set before the grid is first drawn, and not owned.
    void SetTrataDados(CCFTrataDadosExportacao* trata) { m_trata = trata; }

protected:
    int GetSessaoCampo(uint32_t campo) const override;
    std::string GetNomeCampo(uint32_t campo) const override;
    void AdicionaSessoes() override;
    int GetTamanhoInicial(unsigned coluna) const override;

private:
    CCFTrataDadosExportacao* m_trata = nullptr;
    int m_sessaoCupom = 0, m_sessaoItem = 0, m_sessaoPagamento = 0;
};

// The one section of a product layout, which takes every field.
class CCFGridCamposExportacaoProduto : public CCFGridCamposExportacaoBase {
public:
    void SetTrataDados(CCFTrataDadosExportacao* trata) { m_trata = trata; }

protected:
    int GetSessaoCampo(uint32_t campo) const override;
    std::string GetNomeCampo(uint32_t campo) const override;
    void AdicionaSessoes() override;
    int GetTamanhoInicial(unsigned coluna) const override;

private:
    CCFTrataDadosExportacao* m_trata = nullptr;
    int m_sessaoProduto = 0;
};
