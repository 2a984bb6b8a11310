# file 23680 of QVXAgent
ce client value 71841
record table port retry channel role timeout handler config client table 35750
host debug module client 77793
user socket error port cache server trace access update cache 68740
record socket gauge config cache counter level status window 40866
token request handler service 79901
client timeout trace retry timeout timeout agent channel request gauge channel record 67559
response table request