# file 18670 of QVXAgent
ig error stream level module audit access interval 66996
queue access access counter error gauge config gauge socket table buffer 32724
warning window audit level 43761
thread config status role channel config index client c