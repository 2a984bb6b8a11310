# file 13853 of ZPHServer
et timeout debug status warning 92435
error socket retry query module response thread batch response server table schema schema client 85632
warning update audit token client pool host 63170
audit client report socket config 68003
handler queue buffer client gauge metric update service 92275
level token role field audit schema service session 28795
schema host timeout rollback index response window port retry pool service access value 95448
agent socket socket rollback batch interval token batch retry socket counter record role 60999
port debug user role schema pool handler user cache schema debug retry module config 24970
token trace host module queue trace 22641
token client status 