#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/Tipos.h"
#include "data/records/CFArray.h"

class CCFBufferDados;
template <class T>
class CCFGridLista;

// The settings that some registers' look-ups take from their screen.
struct ParametrosCadastro {
    uint32_t filial = 0;         // the branch whose records are listed; 0 for all
    uint8_t tipo = 0;            // a kind of product or service, or of make and model
    bool qualquerFilial = true;  // without a branch, records of any branch pass
};

// What one register's look-up is made of. The edit (CCFEditCadastro), the grid and the dialog (CCFConsultaCadastroDlg)
// are the same for every register, and differ only by one of these, which CadastrosConsulta.cpp holds.
//
// Each operation returns the connection's result: a negative one is fatal to the caller. `Existe` gives an empty record
// when no record has the code.
// The numbers that name, in a fatal-error report, each place where the edit's data operations may fail.
struct LocaisFalha {
    int32_t posicao;  // the search by code of GetPosicao
    int32_t existe;   // the check of a code typed
    int32_t lista;    // the list of the look-up
};

template <class T>
struct DescricaoCadastro {
    std::string_view unidade;  // the edit's own, in a fatal-error report
    LocaisFalha locais;
    std::string_view titulo;                                        // of the look-up dialog
    int limite;                                                     // of the code that can be typed; 0 for none
    NumeroMensagem (*aviso)(const ParametrosCadastro& parametros);  // refuses a code that names nothing
    uint32_t (*posicao)(const T& registro);
    std::string (*codigo)(const T& registro);
    std::string (*companheiro)(const T& registro);
    HRESULT (*le)(CCFBufferDados& conexao, uint32_t posicao, T* registro);
    HRESULT(*existe)
    (CCFBufferDados& conexao, const ParametrosCadastro& parametros, std::string_view codigo, T* registro);
    HRESULT (*lista)(CCFBufferDados& conexao, const ParametrosCadastro& parametros, CCFArray<T>* lista);
    std::unique_ptr<CCFGridLista<T>> (*criaGrade)();
    // A record found by its code may still be refused, as a payment condition that has expired.
    bool (*aceita)(const ParametrosCadastro& parametros, const T& registro) = nullptr;
    // A message number when the look-up can't be offered with these settings, 0 when it can.
    NumeroMensagem (*recusaConsulta)(const ParametrosCadastro& parametros) = nullptr;
    // The name field and "Consultar (F3)", which filter the list by the words of a name.
    std::string (*nome)(const T& registro) = nullptr;
    bool mostraQuantidade = false;  // "Nr. Registros:" below the grid
    bool okPadrao = true;           // Enter on the grid presses OK
};

// One for each register of the look-ups; a link error names a register that has none.
template <class T>
const DescricaoCadastro<T>& GetDescricaoCadastro();
