#pragma once

#include <QLabel>
#include <QPointer>
#include <string>
#include <string_view>

#include "data/access/CFBaseParaRotinas.h"
#include "ui/framework/dialogo/Layout.h"

class CCFEdit;

enum class EstadoConsulta {
    Valido = 0,    // the text names a record
    Invalido = 1,  // it was checked and does not; also while it is being checked
    Alterado = 2,  // not checked yet
    Vazio = 3,
};

// What the boxes that name a record share, whatever their text looks like: the check of the text, the look-up and the
// description beside the box. A descendant supplies the four hooks.
class CCFCampoConsulta : public CCFBaseParaRotinas {
public:
    // For a layout: the box, and beside it a description that is named <nome>Descricao.
    ItemLayout ComDescricao(std::string_view nome, uint32_t idAjuda = 0);
    // For a description that the screen places itself. Null for none.
    void SetStatic(QLabel* descricao);
    // Checks a changed text first. Does nothing without a description.
    void SetStaticText();

    // Starts the box for the company, user and session of its screen, and on the screen's connection.
    HRESULT InicializaCom(CCFBaseParaRotinas& origem);

    // The look-up, as F4 runs it. When it changes the text the focus moves on, except from the last control.
    virtual void FazConsulta();

protected:
    explicit CCFCampoConsulta(CCFEdit& edit);

    // Runs the look-up dialog, and shows what was chosen.
    virtual void OnConsulta() = 0;
    virtual bool Existe(const std::string& texto) = 0;
    virtual std::string GetStaticText() = 0;
    // Tells the user that the text was refused.
    virtual void MandaMensagem() = 0;

    // True for a text that names a record, or nothing.
    virtual bool ValidaValor();
    virtual bool EstaVazio() const;

    // Every change of the text sets Alterado, so set the state after the text.
    EstadoConsulta GetEstado() const { return m_estado; }
    void SetEstado(EstadoConsulta estado) { m_estado = estado; }
    bool EstaConsultando() const { return m_consultando; }

    // The check of a leave. Also brings the description up to date.
    bool PodeSair();
    // Runs OnConsulta and takes the focus back. True when the text changed.
    bool ExecutaConsulta();
    void AvancaFoco(bool podeDarVolta);

private:
    CCFEdit& m_edit;
    QPointer<QLabel> m_descricao;
    EstadoConsulta m_estado = EstadoConsulta::Vazio;
    bool m_consultando = false;
};
