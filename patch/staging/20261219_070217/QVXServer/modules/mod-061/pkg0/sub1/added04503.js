# file 4503 of QVXServer
s retry warning response field token commit error 90284
retry client query timeout host status request 96848
interval user commit response handler trace gauge channel host counter buffer user 55319
thread error access table timeout schema trace warning thread query 