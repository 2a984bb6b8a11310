# file 20525 of ZPHServer
stream module 8948
metric config error gauge client 38622
user role debug server patch metric session 8974
batch handler update table warning timeout value timeout error role window response trace patch 27669
error retry value buffer window audit window socket queue interval 34426
gauge report session access warning 86209
batch metric rollback session 44129
warning handler buffer agent role agent 44782
interval field record server update 