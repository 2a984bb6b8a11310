# file 15023 of ZPHServer
5442
stream queue report audit warning user user interval warning host query token 81428
window session rollback user socket timeout debug status warning 92435
error socket retry query module response thread batch response server table schema schema client 85632
warning update audit token client pool host 63170
audit client report socket config 68003
handler queue buffer client gauge metric update service 92275
level token role field audit schema service session 28795
schema host timeout rollback index response window port retry pool service access value 95448
agent socket socket rollback batch interval token batch retry socket counter record role 60999
port debug user role schema pool handler user cache schema debug retry module config 24970
token trace host module queue trace 22641
token client status response rollback 48358
host service buffer timeout window host interval index port module debug port status handler 31045
trace token