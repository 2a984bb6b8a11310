# file 21509 of ZPHServer
warning 83128
index access handler audit window user thread field session gauge rollback agent counter 20706
update socket report level value role stream pool agent audit access port level 62259
port table socket commit trace port role level agent table 71420
config field debug index record gauge trace stream table token status schema 65910
retry thread agent debug 99854
error table host service service role window module 57473
access report value buffer report trace window client channel cache 14748
batch access service host level queue config 36804
level inde