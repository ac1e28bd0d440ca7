#pragma once

#include <cstdint>
#include <string_view>

#include "base/Tipos.h"

// What tests and the demo need to name in demo.json, a small fictitious grocery. A key is the ERP's, never a position
// in a table file, except that a user's position is its key.
namespace sim::erp::demo {

inline constexpr std::string_view kCompany = "LOJA";
inline constexpr std::string_view kCompanyName = "MERCADO EXEMPLO LTDA";

struct Entry {
    uint32_t key;
    std::string_view code;
};

struct User {
    uint32_t key;
    std::string_view login;
    std::string_view password;
};

struct Party {
    uint32_t key;
    std::string_view code;
    std::string_view name;
    std::string_view taxId;  // CPF or CNPJ
};

struct Item {
    uint32_t key;
    std::string_view code;  // of a grid combination: its reference
    std::string_view barCode;
    std::string_view gtin;
    CURRENCY price;  // in kRetailPrices or kServicePrices
};

struct Printer {
    uint32_t key;
    std::string_view code;
    std::string_view serial;
    uint16_t till;
};

// The ERP keeps passwords in upper case, as the login screens send them whatever was typed.
inline constexpr User kSupervisor{1, "GERENTE", "GERENTE1"};  // works in both branches
inline constexpr User kCashier{2, "CAIXA", "CAIXA1"};         // works in kMainBranch, and is kSeller

inline constexpr Party kMainBranch{11, "01", "Mercado Exemplo Centro", "11222333000181"};
inline constexpr Party kSecondBranch{12, "02", "Mercado Exemplo Lagoa", "11222333000262"};

// Both have the rates of the printer simulator: ICMS of 18, 12, 7 and 25% and ISS of 5%, with the PayGo flag.
inline constexpr Printer kPrinter{101, "ECF01", "ZQ011600000000012345", 1};        // in kMainBranch
inline constexpr Printer kSecondPrinter{102, "ECF02", "ZQ011600000000067890", 2};  // in kSecondBranch

inline constexpr Party kWalkInCustomer{201, "C001", "Consumidor Final", ""};  // the branches' customer for integration
// Has 400.00 of credit left.
inline constexpr Party kCustomer{202, "C002", "Maria da Conceição Araújo", "52998224725"};
// Buys at kWholesalePrices, with a suggested discount of 5%.
inline constexpr Party kCompanyCustomer{203, "C003", "Restaurante Pôr do Sol Ltda", "11444777000161"};
// Blocked, and long overdue.
inline constexpr Party kBlockedCustomer{204, "C004", "João Sebastião Magalhães", "11144477735"};
inline constexpr Party kCardOperator{205, "C005", "Cartões Litoral S.A.", "33906124000190"};
// Not among the customers.
inline constexpr Party kSupplier{301, "F001", "Laticínios Serra Azul Ltda", "22605318000139"};

inline constexpr Item kRice{1001, "101", "5001001", "7891234010018", 24.90_cy};      // ICMS 7%
inline constexpr Item kCoffee{1002, "102", "5001002", "7891234010025", 18.50_cy};    // ICMS 12%; at most 2.00 off
inline constexpr Item kDetergent{1003, "103", "5001003", "7891234010032", 2.79_cy};  // ICMS 18%
inline constexpr Item kSoda{1004, "104", "5001004", "7891234010049", 7.50_cy};       // under tax substitution
inline constexpr Item kEggs{1005, "105", "5001005", "7891234010056", 9.80_cy};       // exempt
inline constexpr Item kCheese{1006, "106", "", "", 42.90_cy};                        // weighed, ICMS 12%, kept in lots
inline constexpr Item kBread{1007, "107", "", "", 14.90_cy};  // weighed, ICMS 7%, the shop's own make
inline constexpr Item kShirt{1008, "108", "", "", 39.90_cy};  // ICMS 18%; sold only as one of its combinations
// A kit of one kRice and two kCoffee, priced by them.
inline constexpr Item kBasket{1009, "109", "5001009", "7891234010094", 61.90_cy};
// ICMS 25%; a suggested discount of 10%.
inline constexpr Item kWine{1010, "110", "5001010", "7891234010100", 45.00_cy};
// Not taxed; the stock is kSupplier's, on consignment.
inline constexpr Item kBook{1011, "111", "5001011", "7891234010117", 32.00_cy};
inline constexpr Item kDelivery{1101, "201", "", "", 8.00_cy};  // a service, ISS 5%

inline constexpr Item kShirtSmallBlue{1008, "CAM-P-AZ", "500100813", "7891234008138", 39.90_cy};
inline constexpr Item kShirtMediumBlue{1008, "CAM-M-AZ", "500100823", "7891234008237", 39.90_cy};
inline constexpr Item kShirtMediumWhite{1008, "CAM-M-BR", "500100824", "7891234008244", 44.90_cy};

inline constexpr Entry kRetailPrices{61, "VAREJO"};
inline constexpr Entry kWholesalePrices{62, "ATACADO"};
inline constexpr Entry kServicePrices{63, "SERVICOS"};

inline constexpr Entry kCash{41, "DIN"};
inline constexpr Entry kCheque{42, "CHQ"};
inline constexpr Entry kCreditCard{43, "CRE"};
inline constexpr Entry kDebitCard{44, "DEB"};
inline constexpr Entry kBankSlip{45, "BOL"};  // not for the fiscal printer

inline constexpr Entry kAtOnce{51, "AV"};
inline constexpr Entry kTwoInstalments{52, "2X"};       // 30 and 60 days
inline constexpr Entry kWithInterest{53, "1+3"};        // a down payment and three instalments, at 2% a month compound
inline constexpr Entry kAtOnceWithDiscount{54, "AVD"};  // 5% off

inline constexpr Entry kSeller{21, "V01"};
inline constexpr Entry kSecondSeller{22, "V02"};  // of kSecondBranch

inline constexpr Entry kThankYouMessage{91, "OBRIGADO"};

inline constexpr Entry kFreezer{121, "EQ01"};

// The invoices of kMainBranch, all issued to kCompanyCustomer in one month.
inline constexpr uint32_t kInvoicesFrom = 20260101;
inline constexpr uint32_t kInvoicesTo = 20260131;
inline constexpr uint32_t kGoodsInvoice = 401;  // an NF-e of two items, in two instalments
inline constexpr uint32_t kServiceInvoice = 402;
inline constexpr uint32_t kCancelledInvoice = 403;

}  // namespace sim::erp::demo
