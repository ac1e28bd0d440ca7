#pragma once

// The combos that offer the values of a serial connection. Each item carries its value as item data, and every
// Inicializa empties the list first. A Set that matches no item leaves the selection as it was, unless said.

#include <QComboBox>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ui/framework/controles/CFComboBox.h"

// A combo filled from a fixed table whose first entry, blank, stands for nothing chosen; it is selected after filling.
class CCFComboSerial : public CCFComboBox {
public:
    struct Entrada {
        std::string_view texto;
        int32_t valor;
    };

protected:
    // A sorted combo lists its entries as a person would look them up: ignoring case and accents.
    void Preenche(std::span<const Entrada> entradas, bool ordenado);
    // Compares only the low 16 bits when `bits16` is set, as the 16-bit values do.
    void SelecionaValor(int32_t valor, bool bits16);
    // -1 when nothing is selected, else the item data's low 16 bits.
    int GetValor16ComSinal() const;
};

// The scale models that the scale's library names.
class CCFComboBalanca : public CCFComboSerial {
public:
    void Inicializa();
    uint32_t GetModelo() const { return GetDadoSelecionado(); }
    void SetModelo(uint32_t modelo) { SelecionaValor(static_cast<int32_t>(modelo), false); }
};

class CCFComboBitsPorSegundo : public CCFComboSerial {
public:
    void Inicializa();
    uint32_t GetValor() const { return GetDadoSelecionado(); }
    void SetValor(uint32_t valor) { SelecionaValor(static_cast<int32_t>(valor), false); }
};

class CCFComboBitsDeDados : public CCFComboSerial {
public:
    void Inicializa();
    uint16_t GetValor() const { return static_cast<uint16_t>(GetDadoSelecionado()); }
    void SetValor(uint16_t valor) { SelecionaValor(valor, true); }
};

// The codes of the serial-port settings: 0 none, 1 odd, 2 even, 3 mark, 4 space.
class CCFComboParidade : public CCFComboSerial {
public:
    void Inicializa();
    // The blank entry gives 65535.
    int GetValor() const { return GetValor16ComSinal(); }
    void SetValor(int valor) { SelecionaValor(valor, false); }
};

// The codes of the serial-port settings: 0 one, 1 one and a half, 2 two.
class CCFComboBitsDeParada : public CCFComboSerial {
public:
    void Inicializa();
    int GetValor() const { return GetValor16ComSinal(); }
    void SetValor(int valor) { SelecionaValor(valor, false); }
};

// Milliseconds.
class CCFComboTimeout : public CCFComboSerial {
public:
    void Inicializa();
    uint16_t GetValor() const { return static_cast<uint16_t>(GetDadoSelecionado()); }
    void SetValor(uint16_t valor) { SelecionaValor(valor, true); }
};

// "Ligado" (1) and "Desligado" (0), with nothing selected at first.
class CCFComboLigadoDesligado : public QComboBox {
public:
    void Inicializa();
    // -1, with the selection cleared, when nothing is selected.
    int GetLigado();
    void SetLigado(int ligado);
};

// The machine's serial ports by the names that the system gave them ("COM3"), with nothing selected at first.
class CCFComboPortaCOM : public QComboBox {
public:
    // In the order in which the system lists them, or sorted as a person would look them up.
    void Inicializa(bool ordenado = false);
    std::string GetPorta() const;
    // 0 when the text names no "COM" port.
    int GetNumeroPortaCom() const;
    // Both select the entry of exactly that name, ignoring case, so that COM1 never picks COM12; they clear the
    // selection when there is none.
    void SetPorta(std::string_view porta);
    void SetNumeroPortaCom(int numero);
};
