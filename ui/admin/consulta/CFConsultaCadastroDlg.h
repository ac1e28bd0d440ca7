#pragma once

#include <QLabel>
#include <memory>

#include "base/text/LimpezaTexto.h"
#include "ui/framework/controles/consulta/DescricaoCadastro.h"
#include "ui/framework/controles/edicao/CFEdit.h"
#include "ui/framework/dialogo/CFDialogEx.h"
#include "ui/framework/grades/CFGridConsulta.h"
#include "ui/framework/util/Espera.h"

// What the look-up dialogs of all registers share, apart from the record's type.
class CCFConsultaCadastroBase : public CCFDialogEx {
public:
    bool PreTrataTecla(const MensagemTecla& mensagem) override;

protected:
    CCFConsultaCadastroBase(std::string_view titulo, bool porNome, int tamanhoNome, bool mostraQuantidade,
                            bool enterEscolhe, CCFGridConsulta& grade);

    // Places the grid, loaded, with its first row selected, and the count below it.
    void PreparaGrade(int32_t registros);
    void OnLButtonDblClkGrid() override { OnOK(); }
    // Filters the list by the words of the name field, then goes to the grid, or back to the field when nothing passed.
    virtual void OnClickedBtnConsultar() = 0;
    void MostraResultadoBusca(int32_t registros);

    CCFEdit m_nome;
    QLabel m_quantidade;

private:
    CCFGridConsulta& m_grade;
    bool m_porNome;
    bool m_mostraQuantidade;
    bool m_enterEscolhe;
};

class CCFDadosUsuario;

// How many letters the name to search by takes: no more than the register's names have.
template <class T>
inline constexpr int kTamanhoNomeBusca = 50;
template <>
inline constexpr int kTamanhoNomeBusca<CCFDadosUsuario> = 38;

// The list of one register's records, as its DescricaoCadastro describes it. The caller starts the dialog, lends it
// its connection and the list, which must outlive it, and reads GetPonteiro after IDOK: the position of the record on
// the current row, 0 without one.
template <class T>
class CCFConsultaCadastroDlg : public CCFConsultaCadastroBase {
public:
    CCFConsultaCadastroDlg()
        : CCFConsultaCadastroDlg(GetDescricaoCadastro<T>(), GetDescricaoCadastro<T>().criaGrade()) {}

    void SetLista(CCFArray<T>* lista) { m_lista = lista; }
    uint32_t GetPonteiro() const { return m_ponteiro; }
    // The whole record chosen, empty without one.
    T GetRegistro() const { return m_escolhido; }

    void OnOK() override {
        const T* const registro = m_grade->GetRegistroSelecionado();
        m_escolhido = registro ? *registro : T();
        m_ponteiro = m_descricao.posicao(m_escolhido);
        EndDialog(IDOK);
    }
    void OnCancel() override {
        m_escolhido = T();
        m_ponteiro = 0;
        EndDialog(IDCANCEL);
    }

protected:
    CCFGridLista<T>& GetGrade() { return *m_grade; }

    bool OnInitDialog() override {
        CCFConsultaCadastroBase::OnInitDialog();
        m_grade->SetConexoes(GetConexoes());
        m_grade->Inicializa(GetDadosInicializa());
        if (m_lista && m_descricao.nome)
            m_proprios = *m_lista;
        const CCFArray<T>* const mostrada = m_descricao.nome ? &m_proprios : m_lista;
        m_grade->SetListaRegistros(mostrada);
        PreparaGrade(mostrada ? mostrada->GetSize() : 0);
        return true;
    }

    void OnClickedBtnConsultar() override {
        if (!m_descricao.nome || !m_lista)
            return;
        const CCFCursorEspera espera;
        const std::string filtro = m_nome.GetText();
        m_proprios.RemoveAll();
        for (const T& registro : *m_lista)
            if (ContemPalavras(m_descricao.nome(registro), filtro))
                m_proprios.Add(registro);
        MostraResultadoBusca(m_proprios.GetSize());
    }

private:
    CCFConsultaCadastroDlg(const DescricaoCadastro<T>& descricao, std::unique_ptr<CCFGridLista<T>> grade)
        : CCFConsultaCadastroBase(descricao.titulo, descricao.nome != nullptr, kTamanhoNomeBusca<T>,
                                  descricao.mostraQuantidade, descricao.okPadrao, *grade),
          m_descricao(descricao),
          m_grade(std::move(grade)) {}

    const DescricaoCadastro<T>& m_descricao;
    std::unique_ptr<CCFGridLista<T>> m_grade;
    CCFArray<T>* m_lista = nullptr;
    CCFArray<T> m_proprios;
    T m_escolhido;
    uint32_t m_ponteiro = 0;
};
