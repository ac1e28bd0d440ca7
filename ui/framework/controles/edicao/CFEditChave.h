#pragma once

#include <cstdint>

#include "ui/framework/controles/consulta/CFCampoConsulta.h"
#include "ui/framework/controles/edicao/CFEditMascara.h"

class CCFDadosRegBase;

enum class ModoChave : uint8_t {
    SeisDigitos = 0,  // the period's digits; the position has six
    Barras = 1,
    OitoDigitos = 2,
};

// A box for the key of a document, its period and position. F4 and a double click open the look-up; F11 switches to a
// bar code and back, where that is allowed. A descendant supplies the hooks of CCFCampoConsulta too.
class CCFEditChave : public CCFEditMascara, public CCFCampoConsulta {
public:
    CCFEditChave();
    ~CCFEditChave() override;

    virtual void SetChave(uint64_t chave) = 0;
    // `dados`, unless null, gets the document.
    virtual uint64_t GetChave(CCFDadosRegBase* dados) = 0;
    void SetText(std::string_view texto) override;

    // Clears the box.
    void SetModoAtual(ModoChave modo);
    ModoChave GetModoAtual() const { return m_modo; }
    // Off again after every start.
    void SetUsaBarras(bool usa) { m_usaBarras = usa; }
    bool GetUsaBarras() const { return m_usaBarras; }
    // Only kept for descendants.
    void SetValidarConteudo(bool validar) { m_validarConteudo = validar; }
    bool GetValidarConteudo() const { return m_validarConteudo; }

protected:
    uint64_t GetChaveAtual() const { return m_chaveAtual; }
    void SetChaveAtual(uint64_t chave) { m_chaveAtual = chave; }
    virtual std::string GetTextoDefault() const;

    HRESULT OnInicializa() override;
    bool EstaVazio() const override;
    bool OnKillFocus(QWidget& /*destino*/, Qt::FocusReason /*motivo*/) override {
        return EstaConsultando() || PodeSair();
    }
    void OnSaidaRecusada(bool /*oculto*/) override { MandaMensagem(); }

    void keyPressEvent(QKeyEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    uint64_t m_chaveAtual = 0;
    ModoChave m_modo = ModoChave::SeisDigitos;
    bool m_usaBarras = false;
    bool m_validarConteudo = true;
};
